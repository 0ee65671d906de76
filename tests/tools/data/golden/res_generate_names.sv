// hdlx2: -m sv2017 --set veri_create_name_for_unnamed_gen_block=1
// Unnamed generate blocks are named (no warning for the unlabelled loop); a label that
// both branches of an if-generate use is suffixed in the second branch.
module m;
  parameter P = 1;
  genvar i;
  wire genblk3;
  if (P) begin wire u; end else begin wire v; end
  for (i = 0; i < 2; i = i + 1) wire w;
  if (P) begin : b wire x; wire t = b.x; end else begin : b wire y; wire t = b.y; end
  case (P) 0: begin wire c0; end default: begin wire c1; end endcase
endmodule
