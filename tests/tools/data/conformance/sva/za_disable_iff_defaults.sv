// default disable iff in modules, interfaces and generate blocks, overridden per assertion.
interface za_dis_if (input logic clk, input logic rst_n);
  logic v, r;
  default clocking @(posedge clk); endclocking
  default disable iff (!rst_n);
  assert property (v |=> r);
  assert property (disable iff (1'b0) v |-> ##[0:2] r);
endinterface
module za_disable_iff_defaults (input logic clk, rst, a, b);
  default disable iff (rst);
  za_dis_if u_if (.clk(clk), .rst_n(!rst));
  assert property (@(posedge clk) a |=> b);
  assert property (@(posedge clk) disable iff (rst || !a) b |-> a);
  if (1) begin : za_g
    default disable iff (a);
    cover property (@(posedge clk) b ##1 b);
  end
endmodule
