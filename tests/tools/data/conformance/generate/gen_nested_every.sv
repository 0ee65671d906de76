// Nested generate constructs of every form: a loop inside a conditional inside a loop, a case
// inside a loop, a generate region around them, genvars declared outside and inline,
// references down through the nested names, and direct nesting of if-else chains without
// begin-end.
module ge_nested_every #(parameter int R = 2, parameter int C = 3, parameter int MODE = 1) ();
  genvar r;
  generate
    for (r = 0; r < R; r = r + 1) begin : row
      if (r % 2 == 0) begin : even
        for (genvar c = 0; c < C; c++) begin : col
          localparam int ID = r * C + c;
          logic [7:0] cval = ID;
        end
      end else begin : odd
        case (MODE)
          0: begin : m0 logic x; end
          1, 2: begin : m12 logic [1:0] x; end
          default: begin : md logic [3:0] x; end
        endcase
      end
    end
  endgenerate
  if (MODE == 0) begin : a0 logic z; end
  else if (MODE == 1) begin : a1 logic z; end
  else begin : a2 logic z; end
  initial $display("%0d %0d", row[0].even.col[2].cval, $bits(row[1].odd.m12.x));
endmodule
