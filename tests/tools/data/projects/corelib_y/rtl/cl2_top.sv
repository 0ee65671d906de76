// Two accumulating lanes built from the core library; the cells come from a vendor file.
module cl2_top #(parameter int W = 12) (
  input  logic         clk,
  input  logic         rst_n,
  input  logic         en,
  input  logic [W-1:0] a,
  input  logic [W-1:0] b,
  output logic [W-1:0] sum_q,
  output logic         parity
);
  logic [W-1:0] sum_d, a_q;
  core_pipe #(.W(W), .STAGES(2)) u_in (.clk, .rst_n, .d(a), .q(a_q));
  arith_add #(.W(W)) u_add (.x(a_q), .y(b), .s(sum_d), .co());
  core_en_reg #(.W(W)) u_acc (.clk, .rst_n, .en, .d(sum_d), .q(sum_q));
  cl2_parity #(.W(W)) u_par (.v(sum_q), .p(parity));
endmodule
