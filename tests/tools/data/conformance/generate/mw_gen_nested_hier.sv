// Loops nested three deep with a genvar declared inside each header, a conditional inside a
// loop, and names reaching down through every level from outside the blocks and from a
// sibling block.
module mw_gen_nested_hier #(parameter int R = 2, C = 3) (input logic [R*C-1:0] in, output logic [R*C-1:0] out);
  for (genvar r = 0; r < R; r++) begin : row
    for (genvar c = 0; c < C; c++) begin : col
      for (genvar b = 0; b < 1; b++) begin : bit_
        logic v;
        assign v = in[r*C + c];
      end
      if (c == 0) begin : edge_
        logic first;
        assign first = bit_[0].v;
      end
      assign out[r*C + c] = bit_[0].v ^ row[r].col[0].edge_.first;
    end
  end
  logic corner;
  assign corner = row[R-1].col[C-1].bit_[0].v;
  always_comb begin : probe
    logic any;
    any = 1'b0;
    for (int k = 0; k < C; k++) any |= in[k];
  end
endmodule
