// Associative arrays indexed by int, string, a wildcard, a packed type, an enum and a class
// handle, with num, size, exists, delete of one and all, first/last/next/prev by reference.
module zv_aik2_top;
  class key_c; int id; endclass
  typedef enum {K0, K1, K2} key_e;
  int by_int [int];
  string by_str [string];
  byte any [*];
  logic [3:0] by_vec [logic [7:0]];
  real by_enum [key_e];
  int by_obj [key_c];
  key_c h = new;
  string ks;
  int ki;
  initial begin
    by_int[-3] = 1; by_int[10] = 2;
    by_str["b"] = "x"; by_str["a"] = "y";
    any[5] = 8'd1;
    by_vec[8'hff] = 4'h1;
    by_enum[K1] = 1.5;
    by_obj[h] = 3;
    if (by_int.first(ki)) while (by_int.next(ki)) ;
    if (by_str.last(ks)) void'(by_str.prev(ks));
    ki = by_int.num() + by_str.size() + any.num();
    if (by_obj.exists(h) && !by_enum.exists(K2)) by_int.delete(10);
    by_vec.delete();
    $display("%0d %s %p %0d", ki, ks, by_int, by_vec.size());
  end
endmodule
