// Extern declarations of an interface, a program and a module with parameters, each
// followed by its body with the wildcard header that takes the extern ports, and by
// instances connecting them by name, by wildcard and positionally.
extern interface q4_eub_ifc #(parameter int W = 4) (input logic clk, output logic [W-1:0] d);
extern program q4_eub_prg (input logic clk, input logic [3:0] d);
extern module q4_eub_mod #(parameter int N = 2) (input logic [N-1:0] a, output logic y);
interface q4_eub_ifc (.*);
  assign d = '0;
endinterface
program q4_eub_prg (.*);
  initial @(posedge clk) $display("%h", d);
endprogram
module q4_eub_mod (.*);
  assign y = ^a;
endmodule
module q4_eub_top;
  logic clk, y;
  logic [3:0] d;
  logic [1:0] a;
  q4_eub_ifc #(4) i0 (.clk, .d);
  q4_eub_prg p0 (.*);
  q4_eub_mod #(.N(2)) m0 (a, y);
endmodule
