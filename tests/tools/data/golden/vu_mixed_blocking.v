// hdlx2: -m v2001 --set veri_warn_for_mixed_blocking_nonblocking_assigns=1 --var-usage
// One variable assigned with '=' in one block and with '<=' in another.
module mixed_kinds(input clk, a, b, output reg x);
  always @(posedge clk) x = a;
  always @(negedge clk) x <= b;
endmodule
