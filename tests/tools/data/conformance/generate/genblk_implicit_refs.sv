// References into unnamed generate blocks by the names they are given (genblk and the
// position of the construct), from outside the blocks.
module gir_top #(parameter bit EN = 1) ();
  if (EN) begin
    wire w = 1'b1;
  end
  if (!EN) begin
    wire w = 1'b0;
  end else begin
    wire v = 1'b1;
  end
  wire first = genblk1.w;
  wire second = genblk2.v;
endmodule
