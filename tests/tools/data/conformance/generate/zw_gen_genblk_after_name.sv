// A unit that declares genblk1 itself: the unnamed construct numbered 1 becomes genblk01,
// and later unnamed constructs keep their own numbers.
module zw_g8_clash #(parameter bit ON = 1) (output logic [1:0] y);
  wire genblk1 = 1'b0;
  if (ON) begin
    logic a = 1'b1;
  end
  if (ON) begin
    logic b = 1'b1;
  end
  assign y = {genblk01.a, genblk2.b} | {genblk1, 1'b0};
endmodule
