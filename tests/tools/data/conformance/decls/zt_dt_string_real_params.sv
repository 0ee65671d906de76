// String, real and untyped parameters: string parameters compared in generate conditions,
// real parameters in real localparams, a 4-state default with x digits, and overrides by
// name and by position.
module zt_spm_leaf #(parameter string MODE = "fast", parameter REAL_P = 1.5, parameter NAME = "u0",
                 parameter logic [3:0] INIT = 4'hx, parameter int unsigned DEPTH = 4)
  (output logic [3:0] q);
  if (MODE == "fast") begin : g_fast
    assign q = 4'd1;
  end else if (MODE == "slow") begin : g_slow
    assign q = 4'd2;
  end else begin : g_other
    assign q = INIT;
  end
  localparam real HALF = REAL_P / 2;
  localparam int LEN = $bits(NAME) / 8;
  initial $display("%s %s %f %0d %0d", MODE, NAME, HALF, LEN, DEPTH);
endmodule
module zt_spm_top;
  logic [3:0] a, b, c;
  zt_spm_leaf u0 (.q(a));
  zt_spm_leaf #(.MODE("slow"), .REAL_P(3.0), .NAME("second")) u1 (.q(b));
  zt_spm_leaf #("other", 2.5, "x", 4'h3, 8) u2 (.q(c));
endmodule
