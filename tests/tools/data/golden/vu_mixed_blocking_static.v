// hdlx2: -m v2001 --set veri_warn_for_mixed_blocking_nonblocking_assigns=1 --var-usage=static
// The mixed blocking/non-blocking warning is given in RTL mode only.
module mixed_kinds(input clk, a, b, output reg x);
  always @(posedge clk) x = a;
  always @(negedge clk) x <= b;
endmodule
