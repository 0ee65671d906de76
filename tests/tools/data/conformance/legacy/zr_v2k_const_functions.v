// Verilog 2001 constant functions and parameters: a constant function sizing ports and
// declarations, called before its declaration, parameters computed from other parameters,
// localparams in generate blocks named hierarchically, and a defparam into a loop block.
module zr_cf_cell (a, y);
  parameter N = 5;
  localparam AW = clog2(N);
  input [AW-1:0] a;
  output [N-1:0] y;
  assign y = 1 << a;
  function integer clog2;
    input integer v;
    integer k;
    begin
      clog2 = 0;
      for (k = v - 1; k > 0; k = k >> 1) clog2 = clog2 + 1;
    end
  endfunction
endmodule

module zr_cf_top;
  parameter COUNT = 2;
  localparam TOTAL = COUNT * 3 + 1;
  wire [2:0] sel;
  wire [6:0] dec;
  zr_cf_cell #(.N(TOTAL)) d (.a(sel), .y(dec));
  genvar g;
  generate
    for (g = 0; g < COUNT; g = g + 1) begin : lane
      localparam OFF = g * 2;
      wire [4:0] y;
      zr_cf_cell c (.a(sel[2:0]), .y(y));
    end
  endgenerate
  defparam lane[1].c.N = 5;
  wire [4:0] pick = lane[0].y | lane[1].y;
  initial $display("%d %d", lane[1].OFF, d.AW);
endmodule
