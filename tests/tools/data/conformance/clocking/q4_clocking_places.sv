// Clocking blocks in each place that may hold one: a checker (named and default), a
// generate block of a module, an interface with its modport, and a program; clocking events
// guarded with iff and given as a named event; signals taken from hierarchical expressions.
checker q4_cpl_chk (logic clk, logic en, logic v);
  clocking ck @(posedge clk iff en);
    input v;
  endclocking
  default clocking ck;
  a_v: assert property (v |=> v);
endchecker
interface q4_cpl_ifc (input logic clk);
  logic d;
  event tick;
  clocking ev_cb @(tick);
    input d;
  endclocking
  modport tb (clocking ev_cb);
endinterface
module q4_cpl_top;
  logic clk, en, v;
  q4_cpl_ifc i0 (.clk);
  q4_cpl_chk c0 (clk, en, v);
  for (genvar g = 0; g < 2; g++) begin : lanes
    logic s;
    clocking lcb @(negedge clk);
      input #1step s;
      input far = q4_cpl_top.i0.d;
    endclocking
  end
  initial begin
    @(lanes[0].lcb);
    v = lanes[1].lcb.far;
    -> i0.tick;
  end
endmodule
program q4_cpl_prg (input logic clk);
  default clocking pcb @(posedge clk iff clk);
  endclocking
  initial ##2 $display("two");
endprogram
