// Every always kind with named blocks and matching end labels, fork blocks named at both
// ends, disable of a named fork, final blocks, and processes with intra-process event
// and delay controls.
module pak_top (input logic clk, rst, d, output logic q, l, c);
  logic [1:0] cnt;
  always_ff @(posedge clk or posedge rst) begin : ff_blk
    if (rst) q <= 1'b0;
    else q <= d;
  end : ff_blk
  always_latch begin : latch_blk
    if (!clk) l <= d;
  end : latch_blk
  always_comb begin : comb_blk
    c = d ^ q;
  end : comb_blk
  always begin : free_blk
    @(posedge clk);
    cnt <= cnt + 1;
    #1;
  end : free_blk
  initial begin : starter
    fork : both
      #2 $display("two");
      #3 $display("three");
    join_any : both
    disable both;
  end : starter
  final begin : ender
    $display("%0d", cnt);
  end : ender
endmodule
