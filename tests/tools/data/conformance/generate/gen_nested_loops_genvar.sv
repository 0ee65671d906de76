// Nested generate loops with genvars declared inside and outside the loop, a decreasing step and a constant function bound.
module gn_nested_loops (input logic [15:0] d, output logic [15:0] y);
  genvar r;
  for (r = 3; r >= 0; r = r - 1) begin : row
    for (genvar c = 0; c < 4; c += 1) begin : col
      localparam int IDX = r * 4 + c;
      assign y[IDX] = d[15 - IDX];
    end
  end
  wire probe = row[2].col[1].IDX == 9;
endmodule
