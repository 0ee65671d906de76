// Extern declarations of interface, program and primitive headers, then their
// definitions with the header written again or as '(.*)'.
package ehk_pkg;
  localparam int DEPTH = 2;
endpackage
extern interface ehk_if #(parameter int W = 4) (input logic clk, output logic [W-1:0] q);
extern program automatic ehk_prog (input logic go);
extern program ehk_prog2 import ehk_pkg::*; (input logic go);
extern primitive ehk_and (y, a, b);
interface ehk_if (.*);
  assign q = {W{clk}};
endinterface
program automatic ehk_prog (input logic go);
  initial if (go) $display("go");
endprogram
program ehk_prog2 (.*);
  initial $display("%0d", DEPTH);
endprogram
primitive ehk_and (y, a, b);
  output y;
  input a, b;
  table
    1 1 : 1;
    0 ? : 0;
    ? 0 : 0;
  endtable
endprimitive
module ehk_top;
  logic clk, go, y;
  logic [3:0] q;
  ehk_if i (.clk, .q);
  ehk_prog p (.go);
  ehk_prog2 p2 (.go);
  ehk_and g (y, clk, go);
endmodule
