// always_ff, always_comb, always_latch and final blocks in checkers over checker variables,
// with let and functions declared in the checker.
checker za_ck_always_blocks (logic clk, logic [7:0] a, logic [7:0] b);
  logic [7:0] sum_q, diff_c;
  bit [2:0] cyc;
  let za_l_eq(x, y) = x == y;
  let za_l_in(v, lo = 8'd0, hi = 8'd100) = v >= lo && v <= hi;
  function automatic logic [7:0] za_mix(logic [7:0] x);
    return {x[3:0], x[7:4]};
  endfunction
  always_ff @(posedge clk) begin
    sum_q <= a + b;
    cyc <= cyc + 3'd1;
  end
  always_comb diff_c = a - b;
  final $display("cycles %0d", cyc);
  a_sum: assert property (@(posedge clk) za_l_eq(sum_q, $past(a) + $past(b)));
  a_rng: assert property (@(posedge clk) za_l_in(diff_c, , 8'd200));
  a_mix: assert property (@(posedge clk) za_mix(za_mix(a)) == a);
endchecker
module za_ck_always_user (input logic clk, input logic [7:0] x, y);
  za_ck_always_blocks u_c (clk, x, y);
endmodule
