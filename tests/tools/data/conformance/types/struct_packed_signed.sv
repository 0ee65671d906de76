// Packed signed structs and packed unions used as whole vectors and by member.
module ty_struct_signed;
  typedef struct packed signed { logic [3:0] hi; logic [3:0] lo; } sb_t;
  typedef union packed { sb_t s; logic [7:0] raw; } ub_t;
  sb_t a;
  ub_t u;
  int n;
  initial begin
    a = -8'sd1;
    n = a;
    a.hi = 4'h7;
    u.raw = a;
    u.s.lo = 4'h0;
    n = u.s + 1;
    if (a < 0) n = -n;
    a = sb_t'(u.raw >>> 1);
  end
endmodule
