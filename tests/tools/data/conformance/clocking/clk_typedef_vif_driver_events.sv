// A driver class on a typedef of a virtual interface: events on the clocking block with an
// iff on an input clockvar named apart from its signal, waits on clockvars and drives.
interface k45x_if (input logic clk);
  logic [7:0] d;
  logic v;
  clocking cb @(posedge clk);
    output d, v;
    input #1step ack = v;
  endclocking
endinterface
typedef virtual k45x_if k45x_vi;
class k45x_drv;
  k45x_vi vif;
  task drive(logic [7:0] x);
    @(vif.cb);
    vif.cb.d <= x;
    vif.cb.v <= 1'b1;
    @(vif.cb iff vif.cb.ack);
    vif.cb.v <= 1'b0;
    wait (vif.cb.ack == 0);
    repeat (2) @(vif.cb);
  endtask
endclass
module k45x_m;
  logic clk;
  k45x_if i (clk);
endmodule
