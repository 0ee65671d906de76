// Arrays of transition bins, ranged transitions with repetition, ignored and illegal transitions and illegal default bins.
module ze_trans_arrays (input logic clk, input logic [2:0] s);
  covergroup cg @(posedge clk);
    coverpoint s {
      bins steps[] = (0 => 1), (1 => 2), (2 => 3);
      bins ramps = ([0:1] => [2:3] [*2]);
      bins hold[] = (4 [*2:3]);
      bins chase = (5 [-> 2] => 6);
      ignore_bins stay = (7 => 7);
      illegal_bins rest = default;
    }
  endgroup
  cg g = new;
endmodule
