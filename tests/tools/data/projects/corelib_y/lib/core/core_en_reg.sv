module core_en_reg #(parameter int W = 8) (
  input  logic         clk,
  input  logic         rst_n,
  input  logic         en,
  input  logic [W-1:0] d,
  output logic [W-1:0] q
);
  logic [W-1:0] next;
  core_mux2 #(.W(W)) u_m (.s(en), .a(q), .b(d), .y(next));
  core_reg #(.W(W)) u_r (.clk, .rst_n, .d(next), .q);
endmodule
