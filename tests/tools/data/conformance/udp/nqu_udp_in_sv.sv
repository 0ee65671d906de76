// Primitives beside SystemVerilog units: an ANSI sequential header with an initial value, a
// combinational one, and instances inside a generate loop, on logic operands and on the
// signals of an interface instance.
primitive nqu_tff (output reg q = 0, input t, clk);
  table
    ? (01) : ? : -;
    0 (10) : ? : -;
    1 (10) : 0 : 1;
    1 (10) : 1 : 0;
    * ?    : ? : -;
  endtable
endprimitive
primitive nqu_xor2 (output y, input a, b);
  table
    0 0 : 0;
    0 1 : 1;
    1 0 : 1;
    1 1 : 0;
  endtable
endprimitive
interface nqu_ifc (input logic clk);
  logic t, q;
endinterface
module nqu_gen_use #(parameter int N = 4) (input logic clk, input logic [N-1:0] a, b, output wire [N-1:0] y);
  for (genvar k = 0; k < N; k++) begin : g_bit
    nqu_xor2 nqu_x (y[k], a[k], b[k]);
  end
  nqu_ifc nqu_i (clk);
  nqu_tff nqu_ti (nqu_i.q, nqu_i.t, clk);
endmodule
