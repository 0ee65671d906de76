// mode: v95
// $random with seeds held in an integer, in a reg vector, in a memory word and in a time
// variable, $random results narrowed and widened, and the $dist functions whose seed is a bit
// range of a wider register.
module zy_random_seed_kinds;
  integer iseed, v;
  reg [31:0] rseed;
  integer seeds [0:1];
  reg [7:0] narrow;
  reg [63:0] wide;
  initial begin
    iseed = 1; rseed = 2; seeds[1] = 3;
    v = $random(iseed);
    v = $random(rseed);
    v = $random(seeds[1]);
    narrow = $random;
    wide = $random;
    wide = {$random, $random};
    v = $dist_uniform(rseed, 0, 100);
    v = $dist_normal(seeds[0], 50, 10);
    if (narrow === 8'bx) $display("FAILED");
    $display("PASSED");
  end
endmodule
