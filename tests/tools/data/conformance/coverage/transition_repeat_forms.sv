// Transition bins with sequences of values and ranges, consecutive, goto and non-consecutive
// repetition with counts and ranges, arrays of transition bins and default sequence.
module cv_transition_forms (input logic clk, input logic [3:0] st);
  covergroup cg_tr @(posedge clk);
    coverpoint st {
      bins chain = (0 => 1 => 2 => 3);
      bins sets = (1, 2 => 3, 4);
      bins ranged = ([0:3] => [4:7] => 8);
      bins stay3 = (5 [*3]);
      bins stay_r = (6 [*2:4]);
      bins go = (7 [-> 2] => 0);
      bins noncons = (9 [= 2:3]);
      bins each[] = (1 => 2), (2 => 3), (3 => 1);
      bins mixed = (0 => 1 [*2] => 2 [-> 1]);
      illegal_bins bad = (15 => 15);
      ignore_bins quiet = (14 => 14 [*2]);
      bins others = default sequence;
    }
  endgroup
  cg_tr cov = new;
endmodule
