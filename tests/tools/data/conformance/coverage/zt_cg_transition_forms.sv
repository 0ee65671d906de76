// Transition bins: chains, value sets at each step, consecutive, goto and non-consecutive
// repetition, ranges of repetition, and an array of transition bins.
module c46_cg_trans (input logic clk, input logic [1:0] st);
  covergroup cg_trans @(posedge clk);
    coverpoint st {
      bins chain = (0 => 1 => 2 => 3);
      bins sets = (0, 1 => 2, 3);
      bins held = (1 [* 3]);
      bins held_range = (2 [* 2:4]);
      bins goto_3 = (0 => 3 [-> 2]);
      bins nonconsec = (1 => 2 [= 2] => 0);
      bins each[] = (0 => 1, 2);
    }
  endgroup

  cg_trans cg = new();
  initial $display("%0.2f", cg.get_coverage());
endmodule
