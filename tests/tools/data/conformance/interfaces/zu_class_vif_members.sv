// Virtual interface members of classes: a plain and a modport-typed member, an array of
// virtual interfaces, a member set through a constructor argument, waits on signals and a
// clocking block reached through the member, and a null check.
interface zu_cv_pins (input logic clk);
  logic req, ack;
  clocking cb @(posedge clk);
    output req;
    input ack;
  endclocking
  modport tb (clocking cb, input clk);
endinterface

class zu_cv_agent;
  virtual zu_cv_pins raw;
  virtual zu_cv_pins.tb port;
  virtual zu_cv_pins peers [2];
  function new(virtual zu_cv_pins p);
    raw = p;
    port = p;
    foreach (peers[i]) peers[i] = p;
  endfunction
  task run();
    if (raw == null) return;
    port.cb.req <= 1'b1;
    @(port.cb);
    wait (raw.ack === 1'b1);
    peers[1].req = 1'b0;
  endtask
endclass

module zu_cv_top;
  logic clk = 0;
  always #1 clk = ~clk;
  zu_cv_pins pins (clk);
  assign pins.ack = pins.req;
  zu_cv_agent ag;
  initial begin
    ag = new(pins);
    ag.run();
  end
endmodule
