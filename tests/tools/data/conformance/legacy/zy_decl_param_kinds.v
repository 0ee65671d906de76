// Parameters of every kind: real, integer, signed ranged, time and untyped, localparams from
// constant functions with loops, parameters of parameters, and string parameters.
module zy_decl_param_kinds;
  function integer log2up(input integer n);
    integer k;
    begin
      log2up = 0;
      for (k = n - 1; k > 0; k = k >> 1) log2up = log2up + 1;
    end
  endfunction
  function [31:0] ones(input integer n);
    integer k;
    begin
      ones = 0;
      for (k = 0; k < n; k = k + 1) ones[k] = 1'b1;
    end
  endfunction
  parameter real PERIOD = 2.5e-1, HALF = PERIOD / 2;
  parameter integer DEPTH = 12;
  parameter signed [7:0] OFFSET = -8'sd5;
  parameter time SETTLE = 10;
  parameter [8*6:1] LABEL = "fifo_0";
  parameter NAME = "zy";
  localparam AW = log2up(DEPTH);
  localparam [AW-1:0] LAST = DEPTH - 1;
  localparam MASK = ones(AW + 1);
  localparam real SCALED = PERIOD * DEPTH;
  localparam integer NEG_MOD = OFFSET % 3;
  reg [AW:0] ptr;
  initial begin
    if (AW !== 4 || LAST !== 4'd11 || MASK !== 31) $display("FAILED 1");
    if (HALF != 0.125 || SCALED != 3.0) $display("FAILED 2");
    if (NEG_MOD !== -2) $display("FAILED 3");
    if (LABEL !== "fifo_0" || NAME !== "zy") $display("FAILED 4");
    ptr = MASK;
    #(SETTLE) $display("PASSED");
  end
endmodule
