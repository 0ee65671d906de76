// Clocking signals bound to hierarchical expressions through instances and generate blocks,
// with selects, concatenations and member selects, sampled in a program.
module za_clk_hier_src (input logic clk);
  logic [7:0] reg_q;
  typedef struct packed { logic [3:0] hi, lo; } za_nib_t;
  za_nib_t nib;
  for (genvar i = 0; i < 2; i++) begin : za_g_stage
    logic [1:0] st;
  end
endmodule
module za_clk_hier_gen_paths (input logic clk);
  za_clk_hier_src u_src (clk);
  clocking za_cbh @(posedge clk);
    input za_q = u_src.reg_q;
    input za_q_hi = u_src.reg_q[7:4];
    input za_st0 = u_src.za_g_stage[0].st, za_st1 = u_src.za_g_stage[1].st;
    input za_both = {u_src.za_g_stage[1].st, u_src.za_g_stage[0].st};
    input #1step za_lo = u_src.nib.lo;
  endclocking
  initial begin
    @(za_cbh);
    if (za_cbh.za_both[1:0] == za_cbh.za_st0 && za_cbh.za_q_hi == za_cbh.za_q[7:4]) $display("consistent");
  end
  assert property (@(za_cbh) za_cbh.za_lo != 4'hf);
endmodule
