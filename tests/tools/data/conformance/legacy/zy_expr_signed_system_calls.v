// $signed and $unsigned in the contexts around them: comparisons, extension inside larger
// expressions, as port actuals and in constant expressions.
module zy_expr_signed_system_calls;
  reg [3:0] u;
  reg signed [3:0] s;
  reg [7:0] r8;
  reg signed [7:0] rs8;
  localparam signed [7:0] NEG = $signed(4'b1100);
  localparam [7:0] POS = $unsigned(-4'sd4);
  wire [7:0] w = $signed(u);
  initial begin
    u = 4'b1100;
    s = $signed(u);
    if (s !== -4'sd4) $display("FAILED 1");
    rs8 = $signed(u);
    if (rs8 !== -8'sd4) $display("FAILED 2 %0d", rs8);
    r8 = $signed(u) + 8'd0;          // an unsigned operand makes the sum unsigned: zero extended
    if (r8 !== 8'h0c) $display("FAILED 3 %h", r8);
    r8 = $signed(u) + 8'sd0;
    if (r8 !== 8'hfc) $display("FAILED 4 %h", r8);
    if ($signed(u) > 0) $display("FAILED 5");
    if ($unsigned(s) < 0) $display("FAILED 6");
    if (NEG !== -8'sd4 || POS !== 8'h0c) $display("FAILED 7");
    rs8 = $signed({1'b0, u});
    if (rs8 !== 8'sd12) $display("FAILED 8");
    rs8 = $signed(u[3:2]) >>> 1;
    if (rs8 !== -8'sd1) $display("FAILED 9 %0d", rs8);
    r8 = $unsigned($signed(4'b1000)) ;
    if (r8 !== 8'h08) $display("FAILED 10");
    $display("PASSED");
  end
endmodule
