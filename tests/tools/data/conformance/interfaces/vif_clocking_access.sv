// Virtual interfaces reaching clocking blocks and modports: drives through a clocking
// block, waits on it, a virtual modport handle, and an array of virtual interfaces.
interface vca_if (input logic clk);
  logic req, ack;
  clocking cb @(posedge clk);
    default input #1step output #1;
    output req;
    input ack;
  endclocking
  modport tb (clocking cb, input clk);
endinterface
module vca_top;
  logic clk;
  vca_if bus0 (clk);
  vca_if bus1 (clk);
  virtual vca_if vifs [2];
  virtual vca_if.tb vtb;
  initial begin
    vifs[0] = bus0;
    vifs[1] = bus1;
    vtb = bus0;
    vifs[1].cb.req <= 1'b1;
    @(vifs[0].cb);
    vtb.cb.req <= 1'b0;
    @(vtb.cb iff vtb.cb.ack);
    foreach (vifs[i]) vifs[i].cb.req <= 1'b0;
  end
endmodule
