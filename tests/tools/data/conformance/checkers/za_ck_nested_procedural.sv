// Checkers instantiated in other checkers, in always and initial procedures, in generate
// blocks and loops, and bound to a module.
checker za_ck_leaf (logic clk, logic sig);
  assert property (@(posedge clk) sig |=> !sig);
endchecker
checker za_ck_mid (logic clk, logic [1:0] bus);
  za_ck_leaf u_l0 (clk, bus[0]);
  za_ck_leaf u_l1 (.clk(clk), .sig(bus[1]));
  cover property (@(posedge clk) bus == 2'b11);
endchecker
module za_ck_nested_procedural (input logic clk, en, input logic [1:0] b, input logic [3:0] w);
  za_ck_mid u_mid (clk, b);
  always @(posedge clk) begin
    za_ck_leaf u_proc (clk, en);
    if (en) za_ck_mid u_cond (clk, b);
  end
  for (genvar i = 0; i < 4; i++) begin : za_g_bits
    za_ck_leaf u_bit (clk, w[i]);
  end
  if (1) begin : za_g_one
    za_ck_mid u_gen (.clk(clk), .bus(w[3:2]));
  end
endmodule
module za_ck_bind_target (input logic clk, q);
endmodule
bind za_ck_bind_target za_ck_leaf u_bound (clk, q);
