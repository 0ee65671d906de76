// A number written as the index of an associative array is an integral value: refused by an
// array indexed by string or by a class, taken by integral, packed and wildcard indexes. A
// string literal, null and a real keep their own rules.
module al_clean;
  typedef struct packed { logic [3:0] f; } p_t;
  class k; endclass
  int by_string [string], by_int [int], any [*], by_byte [byte], by_packed [p_t], by_class [k];
  int x;
  initial begin
    x = by_string["s"];
    x = by_int[1] + by_int['1] + by_int["s"];
    x = any[1] + any[4'b1010];
    x = by_byte[8'hff] + by_packed[1];
    x = by_class[null];
    by_int[2] = 3;
  end
endmodule

module al_string_read; int a [string]; int x; initial x = a[1]; endmodule
module al_string_write; int a [string]; initial a[4'd2] = 0; endmodule
module al_class; class k; endclass int a [k]; int x; initial x = a[0]; endmodule
