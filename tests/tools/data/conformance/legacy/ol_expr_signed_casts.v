module ol_expr_casts;
  reg [7:0] u;
  reg signed [7:0] s;
  reg signed [15:0] w;
  integer i;
  initial begin
    u = 8'hF0;
    w = $signed(u);
    if (w !== -16'sd16) $display("FAILED $signed extends the sign");
    s = -8'sd16;
    w = $unsigned(s);
    if (w !== 16'h00F0) $display("FAILED $unsigned zero-extends");
    i = $signed(4'b1000);
    if (i !== -8) $display("FAILED $signed of a literal");
    if ($signed(u) > 0) $display("FAILED signed compare");
    if (u + s !== 8'hE0) $display("FAILED mixed add is unsigned");
    w = s + 1'sb1;
    if (w !== -16'sd17) $display("FAILED signed add stays signed %d", w);
    w = s + 1'b1;
    if (w !== 16'h00F1) $display("FAILED one unsigned operand makes the add unsigned %h", w);
    $display("PASSED");
  end
endmodule
