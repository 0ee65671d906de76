// mode: v95
// A Verilog 1995 cell library: a macromodule, non-ANSI ports, a sequential primitive, gates
// with strengths and delays, a specify block with paths, specparams and timing checks, and
// `celldefine around the cells.
`celldefine
primitive lg95_dff (q, d, clk);
  output q;
  reg q;
  input d, clk;
  table
    0 r : ? : 0;
    1 r : ? : 1;
    ? f : ? : -;
    * ? : ? : -;
  endtable
endprimitive
module lg95_cell (q, qn, d, clk);
  output q, qn;
  input d, clk;
  reg notifier;
  wire q_int;
  lg95_dff #1 ff (q_int, d, clk);
  buf (strong0, strong1) #(1, 2) b1 (q, q_int);
  not #(1:2:3) n1 (qn, q_int);
  specify
    specparam t_clk_q = 2, t_setup = 1;
    (clk => q) = (t_clk_q, t_clk_q);
    (clk => qn) = t_clk_q;
    $setup(d, posedge clk, t_setup, notifier);
    $hold(posedge clk, d, 1);
    $width(posedge clk, 3);
  endspecify
endmodule
`endcelldefine
macromodule lg95_top (q, d, clk);
  output [1:0] q;
  input [1:0] d;
  input clk;
  lg95_cell c0 (q[0], , d[0], clk);
  lg95_cell c1 (.q(q[1]), .qn(), .d(d[1]), .clk(clk));
endmodule
