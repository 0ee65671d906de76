// Clocking blocks of an interface used through a modport as the clocking events of
// properties, $past of a clockvar, clocking blocks in a generate loop named by index,
// and an array of virtual interfaces with a modport waiting on the block.
interface k45y_if (input logic clk);
  logic [3:0] d;
  logic v;
  clocking cb @(posedge clk);
    input d, v;
  endclocking
  modport mon (clocking cb, input clk);
endinterface
module k45y_mon (k45y_if.mon p);
  a_p: assert property (@(p.cb) p.cb.v |-> p.cb.d != 0);
  a_past: assert property (@(p.cb) $rose(p.cb.v) |-> $past(p.cb.d) == 0);
  c_p: cover property (@(p.cb) p.cb.v [*2]);
  always @(p.cb) if (p.cb.v) assert (p.cb.d inside {[1:15]});
endmodule
module k45y_top;
  logic clk;
  k45y_if bus (clk);
  k45y_mon m (bus.mon);
  for (genvar i = 0; i < 2; i++) begin : g
    logic s;
    clocking gcb @(posedge clk);
      input s;
    endclocking
  end
  initial begin
    @(g[0].gcb);
    if (g[1].gcb.s) $display("s");
  end
  defparam k45y_sub_i.P = 4;
  k45y_sub k45y_sub_i ();
  virtual k45y_if.mon vmons [2];
  initial begin
    vmons[0] = bus;
    @(vmons[0].cb);
  end
  a_gen: assert property (@(g[0].gcb) g[0].gcb.s |=> !g[0].gcb.s);
endmodule
module k45y_sub; parameter P = 1; endmodule
