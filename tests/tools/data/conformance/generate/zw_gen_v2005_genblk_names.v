// Verilog generate regions whose unnamed conditional blocks are named genblk1, genblk2 by
// their position and named from outside them, a named loop block with a genvar declared
// in the region, and a case generate that counts between them.
module zw_g13_v2k #(parameter N = 2) (y, z);
  output [1:0] y;
  output z;
  generate
    if (N > 1) begin
      wire a = 1'b1;
    end
    case (N)
      2: begin wire b = 1'b1; end
      default: begin wire b = 1'b0; end
    endcase
    genvar i;
    for (i = 0; i < N; i = i + 1) begin : bits
      wire c = i[0];
    end
  endgenerate
  assign y = {genblk1.a, genblk2.b};
  assign z = bits[1].c;
endmodule
