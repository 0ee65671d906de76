// Verilog-2005 forms in a .v file: $clog2 in widths and parameters, conditional generates
// without begin-end, generate case with default, nested loops with blocks named alike in
// different branches, and defparam into generated instances.
module zt_vg_cell(d, q);
  parameter W = 2;
  input [W-1:0] d;
  output [W-1:0] q;
  assign q = ~d;
endmodule

module zt_vg_top(sel, d, q);
  parameter DEPTH = 10;
  parameter MODE = 1;
  localparam AW = $clog2(DEPTH);
  input [AW-1:0] sel;
  input [3:0] d;
  output [3:0] q;
  wire [3:0] t;
  genvar i, j;
  generate
    if (MODE == 0)
      assign t = d;
    else
      assign t = ~d;
    case (MODE)
      0: begin : pick
        assign q = t;
      end
      1: begin : pick
        assign q = t ^ {4{sel[0]}};
      end
      default: begin : pick
        assign q = 4'b0;
      end
    endcase
    for (i = 0; i < 2; i = i + 1) begin : row
      for (j = 0; j < 2; j = j + 1) begin : col
        wire [1:0] o;
        zt_vg_cell #(2) u (.d(d[2*j +: 2]), .q(o));
      end
    end
  endgenerate
  defparam row[1].col[0].u.W = 2;
  wire [1:0] probe = row[0].col[1].o;
  wire [$clog2(DEPTH + 1):0] count = DEPTH;
endmodule
