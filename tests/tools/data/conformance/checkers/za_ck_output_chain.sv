// Checker outputs feeding other checkers and module logic, checker variables assigned by
// always_comb from inputs, and outputs connected to elements of module arrays.
checker za_ck_edge (logic clk, logic sig, output bit rose_o, output bit fell_o);
  bit last;
  always_ff @(posedge clk) last <= sig;
  always_comb begin
    rose_o = sig && !last;
    fell_o = !sig && last;
  end
endchecker
checker za_ck_pulse_count (logic clk, logic pulse, int limit = 3, output int count);
  always_ff @(posedge clk) count <= count + (pulse ? 1 : 0);
  assert property (@(posedge clk) count <= limit + 100);
endchecker
module za_ck_output_chain (input logic clk, s, t);
  bit ups [2];
  bit downs [2];
  int n_up;
  za_ck_edge u_s (clk, s, ups[0], downs[0]);
  za_ck_edge u_t (.clk(clk), .sig(t), .rose_o(ups[1]), .fell_o(downs[1]));
  za_ck_pulse_count u_cnt (clk, ups[0] || ups[1], , n_up);
  assert property (@(posedge clk) !(ups[0] && downs[0]));
endmodule
