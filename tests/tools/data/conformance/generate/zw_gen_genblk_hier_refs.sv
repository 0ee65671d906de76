// Unnamed generate blocks get genblk names by their position among the unit's generate
// constructs, and those names reach into them from outside and from a sibling block.
module zw_g1_top #(parameter int N = 2) (output logic [3:0] y);
  if (N > 1) begin
    logic [3:0] v;
    assign v = 4'd5;
  end
  if (N > 5) begin
    logic [3:0] v;
    assign v = 4'd1;
  end else begin
    logic [3:0] w;
    assign w = 4'd2;
  end
  assign y = genblk1.v | genblk2.w;
  initial $display("%0d", zw_g1_top.genblk1.v);
endmodule
