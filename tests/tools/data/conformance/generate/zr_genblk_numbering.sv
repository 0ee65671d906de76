// Numbers of unnamed generate blocks: a name clash adds a leading zero, both branches of an
// if share one number, nested unnamed blocks restart inside a named block, and a directly
// nested if takes the outer construct's name; each is reached by its generated name.
module zr_gn_clash;
  wire genblk1;
  if (1) begin logic a = 1'b1; end
  wire b = genblk01.a;
endmodule

module zr_gn_branches #(parameter bit P = 1);
  if (P) begin logic a = 1'b1; end else begin logic a = 1'b0; end
  generate if (P) begin logic c = 1'b0; end endgenerate
  case (P)
    1'b1: begin logic d = 1'b1; end
    default: begin logic d = 1'b0; end
  endcase
  wire b = genblk1.a;
  wire c = genblk2.c;
  wire d = genblk3.d;
endmodule

module zr_gn_nested;
  if (1) begin : outer
    if (1) begin logic x = 1'b1; end
    wire y = genblk1.x;
  end
  if (1) if (1) begin logic z = 1'b0; end
  wire x2 = outer.genblk1.x;
  wire z2 = genblk2.z;
endmodule
