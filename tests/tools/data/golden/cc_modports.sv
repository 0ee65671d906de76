// Modport checks: what an item may list, the objects its ports stand for.
package outside;
  logic pv;
endpackage
interface bus(input logic clk);
  import outside::*;
  parameter P = 1;
  typedef logic [7:0] byte_t;
  logic a, b;
  logic [7:0] d;
  function void f(); endfunction
  task t(); endtask
  clocking cb @(posedge clk); input a; endclocking
  modport params(import P, input a);
  modport missing(input nosuch);
  modport inputs(output clk, ref b);
  modport subprograms(input f, import t);
  modport types(input byte_t);
  modport named(input .lo(d[3:0]), .hi(d[7:4]));
  modport others(input .x(params));
  modport foreign(input pv, output .y(pv));
  modport ok(clocking cb, import f, output a, input .sel(d[0]));
endinterface
