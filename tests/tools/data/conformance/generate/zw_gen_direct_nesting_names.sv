// Conditional generates nested directly, without begin-end: the inner construct's blocks
// are named in the outer scope, an unnamed one takes the outer construct's genblk number,
// and a case generate nested in an if branch the same way.
module zw_g12_direct #(parameter int A = 1, parameter int B = 2) (output logic [2:0] y);
  if (A == 1)
    if (B == 2) begin : both
      logic v = 1'b1;
    end else begin : only_a
      logic v = 1'b0;
    end
  if (A > 0)
    if (B > 0) begin
      logic w = 1'b1;
    end
  if (A != 0)
    case (B)
      2: begin : two logic u = 1'b1; end
      default: begin : many logic u = 1'b0; end
    endcase
  assign y = {both.v, genblk2.w, two.u};
endmodule
