// A class holding an event, a virtual interface and a virtual interface of a modport, waiting on
// and triggering them through the handle.
interface cls_evif_bus (input logic clk);
  logic req, ack;
  modport mon (input clk, req, ack);
endinterface
module cls_events_vif;
  logic clk = 0;
  cls_evif_bus bus (clk);
  class watcher;
    event seen;
    virtual cls_evif_bus vif;
    virtual cls_evif_bus.mon mvif;
    function new(virtual cls_evif_bus v);
      vif = v;
      mvif = v;
    endfunction
    task run();
      @(posedge vif.clk iff vif.req);
      -> seen;
      wait (mvif.ack);
    endtask
  endclass
  watcher w;
  initial begin
    w = new(bus);
    fork
      w.run();
      @(w.seen) $display("seen");
    join
  end
endmodule
