// Large sizes that must stay fast: an enum of twenty thousand names from one range, a vector
// of a million bits filled by replication, and a hundred-thousand element array pattern.
module zv_lsz_top;
  typedef enum {A[0:20000]} big_e;
  logic [(1<<20):0] huge;
  logic [1023:0] w = {1024{1'b1}};
  int arr [100000];
  localparam int C = $clog2(64'hFFFF_FFFF_FFFF);
  big_e e;
  initial begin
    huge = {(1<<20){1'b0}};
    arr = '{default: 3};
    arr = '{100000{1}};
    e = A19999;
    $display("%0d %0d %s", C, $bits(huge), e.name());
  end
endmodule
