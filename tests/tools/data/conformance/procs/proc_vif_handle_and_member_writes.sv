// Writes through virtual interfaces (typed directly, by a typedef, in an array) in the same
// procedure as the handle's own assignment, by blocking and nonblocking assignments.
interface k45q5_if (input logic clk);
  logic [7:0] d, e;
  clocking cb @(posedge clk); output d; endclocking
endinterface
typedef virtual k45q5_if k45q5_vi;
module k45q5_top;
  logic clk;
  k45q5_if bus (clk);
  virtual k45q5_if vif;
  k45q5_vi tvif;
  k45q5_vi arr [2];
  always @(posedge clk) begin
    vif = bus;
    vif.cb.d <= 8'h1;
    vif.e = 8'h2;
    vif.d <= 8'h3;
  end
  always @(negedge clk) begin
    tvif = bus;
    tvif.cb.d <= 8'h1;
    tvif.e = 8'h2;
    tvif.d <= 8'h3;
    arr[0] = bus;
    arr[0].e <= 8'h4;
  end
  always_ff @(posedge clk) begin
    bus.e <= 8'h5;
  end
endmodule
