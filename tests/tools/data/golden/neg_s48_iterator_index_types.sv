// An iterator's index has the index type of the dimension its array method walks: a string
// key takes string methods and an enum key enum methods (the first module stays silent),
// while the index of an int-keyed associative array or of a fixed array is an int, on which
// len() is refused.
module s48_index_string_keys;
  typedef enum {K0, K1} k_t;
  int by_name [string];
  int by_enum [k_t];
  int nested [string][int];
  int n;
  string keys [$];
  initial begin
    n = by_name.sum with (item.index.len());
    keys = by_name.find_index with (item.index.toupper() == "K");
    n = by_enum.sum with (item.index.num());
    n = nested.sum with (item.index.len() + item.num());
  end
endmodule

module s48_index_int_keys;
  int by_int [int];
  int fixed [3];
  int n;
  initial begin
    n = by_int.sum with (item.index.len());
    n = fixed.sum with (item.index.len());
  end
endmodule
