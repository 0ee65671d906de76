// mode: v95
module ol_asgn_netdecl;
  reg [3:0] a, b;
  wire [4:0] sum = a + b;
  wire #2 late = a[0];
  wire (strong1, pull0) mixed = b[0];
  wand wa = a[1], wb = b[1];
  tri1 [1:0] pulled = 2'bzz;
  initial begin
    a = 3; b = 4;
    #5;
    if (sum !== 7) $display("FAILED net declaration assignment");
    if (late !== 1'b1) $display("FAILED delayed net declaration");
    if (mixed !== 1'b0) $display("FAILED strength on a net declaration");
    if (pulled !== 2'b11) $display("FAILED tri1 under z drivers");
    $display("PASSED");
  end
endmodule
