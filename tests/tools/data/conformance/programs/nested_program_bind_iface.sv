// A program nested in a module and instantiated there, a checker bound into an interface, and an assertion reaching the interface through $root.
interface ze_nprog_if (input logic clk);
  logic req, gnt;
endinterface
checker ze_nprog_chk (logic r, g, event ck);
  a_rg: assert property (@ck r |-> ##[0:3] g);
endchecker
bind ze_nprog_if ze_nprog_chk u_if_chk (req, gnt, posedge clk);
module ze_nprog_top;
  logic clk = 0;
  ze_nprog_if bus (clk);
  program automatic ze_nprog_prog;
    initial begin
      bus.req <= 1;
      @(posedge clk) bus.req <= 0;
    end
  endprogram
  ze_nprog_prog p ();
  a_root: assert property (@(posedge clk) $root.ze_nprog_top.bus.req |-> ##[1:4] bus.gnt);
  always @(posedge clk) bus.gnt <= bus.req;
endmodule
