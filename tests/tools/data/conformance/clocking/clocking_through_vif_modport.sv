// A clocking block reached through a virtual interface's modport in a class, event controls
// with iff on clocking signals, and interface tasks and functions over the clocking block.
interface r44_e28_if (input logic clk);
  logic [7:0] d;
  logic v;
  clocking cb @(posedge clk);
    default input #1step output #0;
    input d, v;
  endclocking
  modport tb (clocking cb);
  task automatic wait_valid(); @(cb iff cb.v); endtask
  function automatic logic [7:0] sample(); return cb.d; endfunction
endinterface
class r44_e28_mon;
  virtual r44_e28_if.tb vif;
  task run();
    @(vif.cb);
    wait (vif.cb.v);
    repeat (2) @(vif.cb);
    if (vif.cb.d == 8'h0) ;
  endtask
endclass
module r44_e28_m;
  logic clk;
  r44_e28_if bus (clk);
  r44_e28_mon m = new();
  initial begin
    m.vif = bus.tb;
    bus.wait_valid();
    void'(bus.sample());
    m.run();
  end
endmodule
