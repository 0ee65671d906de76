// mode: v95
module ol_expr_widths;
  reg [3:0] a, b;
  reg [4:0] sum;
  reg [7:0] prod;
  reg c;
  initial begin
    a = 4'hF; b = 4'h1;
    sum = a + b;
    if (sum !== 5'h10) $display("FAILED carry kept by a wide target");
    {c, a} = a + b;
    if (c !== 1'b1 || a !== 0) $display("FAILED carry through concatenation");
    a = 4'hF;
    sum = (a + b) >> 1;
    if (sum !== 5'h08) $display("FAILED operands sized before the shift %h", sum);
    prod = a * b + 8'd0;
    if (prod !== 15) $display("FAILED multiply sized by the expression");
    if ((a + b) == 0) $display("FAILED comparison operands are at least five bits");
    sum = {a + b};
    if (sum !== 5'h0) $display("FAILED a concatenation is self-determined %h", sum);
    $display("PASSED");
  end
endmodule
