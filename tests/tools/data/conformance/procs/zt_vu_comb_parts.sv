// always_comb and always_latch processes writing distinct parts of one variable (slices
// and struct members known when analysed), and functions called from them writing locals.
module zt_vu_comb_parts(input logic [3:0] a, b, input logic en, output logic [7:0] y, output logic [3:0] l);
  typedef struct packed { logic [3:0] hi; logic [3:0] lo; } split_t;
  split_t s;
  function automatic logic [3:0] rev(logic [3:0] x);
    logic [3:0] r;
    for (int i = 0; i < 4; i++) r[i] = x[3 - i];
    return r;
  endfunction
  always_comb s.hi = rev(a);
  always_comb s.lo = a ^ b;
  always_comb y[3:0] = s.lo;
  always_comb y[7:4] = s.hi;
  always_latch if (en) l[1:0] = a[1:0];
  always_latch if (!en) l[3:2] = b[3:2];
endmodule
