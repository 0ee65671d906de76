// A class sampling a covergroup on a virtual interface's clock, waiting on iff-qualified edges,
// events and conditions of the interface in forked threads ended by disable fork.
interface r44_e16_if (input logic clk); logic req, ack; endinterface
class r44_e16_mon;
  virtual r44_e16_if vif;
  event got;
  int n;
  covergroup cg @(posedge vif.clk);
    coverpoint vif.req;
  endgroup
  function new(virtual r44_e16_if vif);
    this.vif = vif;
    cg = new();
  endfunction
  task run();
    fork
      forever @(posedge vif.clk iff vif.ack) begin n++; ->got; end
      begin
        wait (vif.req === 1'b1);
        @(got or negedge vif.req);
      end
    join_any
    disable fork;
  endtask
endclass
module r44_e16_m;
  logic clk;
  r44_e16_if bus (clk);
  initial begin
    r44_e16_mon m = new(bus);
    m.run();
  end
endmodule
