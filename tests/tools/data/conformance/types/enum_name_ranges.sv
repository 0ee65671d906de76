// Enum names generated from ranges, with and without values, and their methods.
module ty_enum_ranges;
  typedef enum logic [3:0] { R[3], S[2:4] = 5, T[1:0], U = 15 } e_t;
  e_t e;
  int n;
  initial begin
    e = R0;
    e = S4;
    e = T0;
    n = e.num();
    e = e.first();
    e = e.next(2);
    e = e.prev();
    $display("%s", e.name());
    e = e_t'(e.last());
  end
endmodule
