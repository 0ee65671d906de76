// Nested generate loops and a case generate, with references into generate arrays from
// outside, from a sibling and upward by the full path.
module gnh_top;
  genvar i, j;
  for (i = 0; i < 2; i++) begin : row
    for (j = 0; j < 3; j++) begin : col
      wire [1:0] node = i + j;
      if (j > 0) begin : link
        wire prev = row[i].col[j-1].node[0];
      end
    end
  end
  case (2)
    1: begin : pick
      wire v = 1'b0;
    end
    2: begin : pick
      wire v = gnh_top.row[1].col[2].node[1];
    end
    default: begin : pick
      wire v = 1'b1;
    end
  endcase
  wire [1:0] corner = row[1].col[2].node;
  wire seen = pick.v & row[0].col[1].link.prev;
endmodule
