// Sequential primitives in a SystemVerilog source whose output reg takes its initial value in
// the ANSI header, the primitive's own form of an initial value, beside one initialised by an
// initial statement.
primitive ud_sv_toggle (output reg q = 1'b0, input t, clk);
  table
    0 (01) : ? : - ;
    1 (01) : 0 : 1 ;
    1 (01) : 1 : 0 ;
    ? (1?) : ? : - ;
    ? (?0) : ? : - ;
    * ?    : ? : - ;
  endtable
endprimitive
primitive ud_sv_set (q, s, clk);
  output q;
  reg q;
  input s, clk;
  initial q = 1'b1;
  table
    1 r : ? : 1 ;
    0 r : ? : - ;
    ? f : ? : - ;
    * ? : ? : - ;
  endtable
endprimitive
module ud_sv_init_use (input logic t, s, clk, output wire q1, q2);
  ud_sv_toggle u1 (q1, t, clk);
  ud_sv_set u2 (q2, s, clk);
endmodule
