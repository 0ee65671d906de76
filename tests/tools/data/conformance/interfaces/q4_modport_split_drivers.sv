// Interface variables driven through modport ports from several instances, each writing its
// own bit or member, by continuous assignment, always_comb and always_ff; a function called
// from always_comb writing a module variable; a task with an output called from always_ff.
interface q4_msd_bus (input logic clk);
  logic [1:0] req;
  struct packed { logic a, b; } st;
  modport m0 (output req, output st, input clk);
endinterface
module q4_msd_drv0 (q4_msd_bus.m0 p, input logic x);
  assign p.req[0] = x;
  always_comb p.st.a = ~x;
endmodule
module q4_msd_drv1 (q4_msd_bus.m0 p, input logic x);
  always_ff @(posedge p.clk) p.req[1] <= x;
  always_ff @(posedge p.clk) p.st.b <= x;
endmodule
module q4_msd_top;
  logic clk, x, y;
  logic [3:0] total;
  logic [3:0] acc;
  q4_msd_bus bus (.clk);
  q4_msd_drv0 d0 (.p(bus), .x);
  q4_msd_drv1 d1 (.p(bus), .x(y));
  function automatic void sum(input logic [1:0] r);
    total = {2'b00, r} + 4'd1;
  endfunction
  task automatic next(input logic [3:0] v, output logic [3:0] o);
    o = v + 4'd1;
  endtask
  always_comb sum(bus.req);
  always_ff @(posedge clk) next(acc, acc);
endmodule
