module ol_type_params;
  parameter WIDTH = 8;
  parameter [3:0] NIB = 4'hC;
  parameter signed [7:0] NEG = -2;
  parameter integer COUNT = 3;
  parameter real SCALE = 1.5;
  parameter realtime DELAY = 2.5;
  parameter time STEP = 10;
  parameter MSG = "ok";
  parameter A = 2, B = A * 3;
  localparam DOUBLE = WIDTH * 2;
  localparam [DOUBLE-1:0] ONES = {DOUBLE{1'b1}};
  reg [WIDTH-1:0] r;
  initial begin
    if (DOUBLE !== 16) $display("FAILED localparam from parameter");
    if (ONES !== 16'hFFFF) $display("FAILED ranged localparam");
    if (NEG >= 0) $display("FAILED signed parameter");
    if (SCALE * 2 != 3.0) $display("FAILED real parameter");
    if (B !== 6) $display("FAILED parameter from parameter");
    if (MSG !== "ok") $display("FAILED string parameter");
    if (NIB + 1 !== 13) $display("FAILED ranged parameter");
    if (STEP !== 10 || COUNT !== 3 || DELAY != 2.5) $display("FAILED typed parameters");
    $display("PASSED");
  end
endmodule
