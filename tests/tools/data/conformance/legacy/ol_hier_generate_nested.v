module ol_gen_nested;
  parameter ROWS = 2, COLS = 3;
  reg [ROWS*COLS-1:0] cells;
  wire [ROWS*COLS-1:0] inv;
  genvar r, c;
  generate
    for (r = 0; r < ROWS; r = r + 1) begin : row
      localparam BASE = r * COLS;
      for (c = 0; c < COLS; c = c + 1) begin : col
        localparam IDX = BASE + c;
        wire bit_n;
        assign bit_n = ~cells[IDX];
        assign inv[IDX] = bit_n;
      end
    end
  endgenerate
  generate
    if (ROWS == 1) begin : one
      wire w;
    end else if (ROWS == 2) begin : two
      wire [1:0] w;
    end else begin : many
      wire [ROWS-1:0] w;
    end
    case (COLS)
      1, 2: begin : narrow
        wire n;
      end
      3, 4: begin : wide
        wire [COLS-1:0] n;
      end
    endcase
  endgenerate
  initial begin
    cells = 6'b101010;
    #1;
    if (inv !== 6'b010101) $display("FAILED nested loops");
    if (row[1].col[2].bit_n !== 1'b0) $display("FAILED name into nested loops");
    $display("PASSED");
  end
endmodule
