// A case generate and a loop without names take genblk numbers in order with the if
// generates around them; a named construct still counts.
module zw_g5_count #(parameter int SEL = 1) (output logic [2:0] y);
  if (SEL > 0) begin
    logic a = 1'b1;
  end
  case (SEL)
    1: begin logic b = 1'b1; end
    default: begin logic b = 1'b0; end
  endcase
  if (SEL > 2) begin : named
    logic c = 1'b0;
  end
  if (SEL < 9) begin
    logic d = 1'b1;
  end
  assign y = {genblk1.a, genblk2.b, genblk4.d};
endmodule
