// Generated block names that meet explicit names: two declared names push the number to
// two leading zeros, a port name and a block label of the same form are avoided, and a
// name declared after the construct counts as well.
module zw_g14_pad #(parameter bit ON = 1) (input logic genblk3, output logic [3:0] y);
  wire genblk1 = 1'b0, genblk01 = 1'b0;
  if (ON) begin
    logic a = 1'b1;
  end
  if (ON) begin : genblk2
    logic b = 1'b1;
  end
  if (ON) begin
    logic c = 1'b1;
  end
  if (ON) begin
    logic d = 1'b1;
  end
  logic genblk4;
  assign genblk4 = 1'b0;
  assign y = {genblk001.a, genblk2.b, genblk03.c, genblk04.d};
endmodule
