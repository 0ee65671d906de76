// Parameter values at the edges of constant evaluation: the least 32-bit integer divided by
// -1, division and modulo by zero (x), powers that overflow, ranges with negative bounds in
// both directions, a parameter range wider than its value, and real parameters turned into
// integers by typed parameters.
module zy_decl_param_const_eval;
  parameter MIN = -32'sd2147483647 - 1;
  parameter DIVX = 7 / 0;
  parameter MODX = 7 % 0;
  parameter POW_WRAP = 3 ** 21;
  parameter integer FROM_REAL = 2.5;
  parameter integer FROM_NEG_REAL = -0.5;
  parameter [0:3] UP = 4'b1000;
  parameter signed [7:0] NEG = 8'hff;
  parameter [63:0] WIDE = 1 << 40;
  parameter NEG_LO = -3;
  localparam QUOT = MIN / -1;
  reg [NEG_LO:0] r1;
  reg [0:NEG_LO] r2;
  reg [-1:-8] r3;
  reg [NEG_LO + 3 : NEG_LO - 3] r4;
  initial begin
    if (MIN !== 32'sh8000_0000 || QUOT !== MIN) $display("FAILED 1");
    if (DIVX !== 32'bx || MODX !== 32'bx) $display("FAILED 2");
    if (FROM_REAL !== 3 || FROM_NEG_REAL !== -1) $display("FAILED 3");
    if (UP[0] !== 1'b1 || NEG !== -1) $display("FAILED 4");
    if (WIDE[40] !== 1'b1) $display("FAILED 5");
    r1 = 4'b1001; r2 = 4'b0110; r3 = 8'h81; r4 = 7'h7f;
    if (r1[NEG_LO] !== 1'b1 || r2[-3] !== 1'b0 || r3[-8] !== 1'b1 || r4[-6] !== 1'b1) $display("FAILED 6");
    $display("PASSED");
  end
endmodule
