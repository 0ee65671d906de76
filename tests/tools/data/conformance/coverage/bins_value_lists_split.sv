// Arrays of bins over mixed value lists, a fixed number of bins spread over a list, open-ended illegal bin arrays and repeated ignore transitions.
module ze_bins_split (input logic clk, input logic [3:0] v);
  covergroup cg @(posedge clk);
    coverpoint v {
      bins each[] = {1, [3:5], 7};
      bins three[3] = {8, 9, 10, 11, 12, 13, 14};
      illegal_bins top[] = {[15:$]};
      ignore_bins stuck = (0 [*3]);
      bins after_zero = (0 => [1:$]);
    }
    ones: coverpoint $countones(v) { bins n[] = {[0:4]}; }
  endgroup
  cg g = new;
endmodule
