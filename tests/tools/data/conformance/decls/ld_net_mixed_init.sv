// Each net of a SystemVerilog net declaration takes an initial value or not, on its own.
module ld_net_mixed_init (input logic [3:0] a, output wire [3:0] y);
  wire [3:0] k = 4'b0101, j;
  wire [3:0] p, q = a ^ k;
  tri [1:0] t0, t1 = a[1:0], t2;
  assign j = a & k;
  assign p = j | q;
  assign t0 = p[1:0];
  assign t2 = t0 ~^ t1;
  assign y = {t2, p[1:0]};
endmodule
