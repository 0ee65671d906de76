// mode: v95
module ol_expr_bits;
  reg [3:0] a, b;
  reg r;
  initial begin
    a = 4'b1100; b = 4'b1010;
    if ((a & b) !== 4'b1000) $display("FAILED and");
    if ((a | b) !== 4'b1110) $display("FAILED or");
    if ((a ^ b) !== 4'b0110) $display("FAILED xor");
    if ((a ~^ b) !== 4'b1001) $display("FAILED xnor");
    if ((a ^~ b) !== 4'b1001) $display("FAILED xnor other spelling");
    if (~a !== 4'b0011) $display("FAILED not");
    if ((a && b) !== 1'b1) $display("FAILED logical and");
    if ((a || 0) !== 1'b1) $display("FAILED logical or");
    if (!a !== 1'b0) $display("FAILED logical not");
    r = &a;  if (r !== 0) $display("FAILED reduce and");
    r = ~&a; if (r !== 1) $display("FAILED reduce nand");
    r = |a;  if (r !== 1) $display("FAILED reduce or");
    r = ~|a; if (r !== 0) $display("FAILED reduce nor");
    r = ^a;  if (r !== 0) $display("FAILED reduce xor");
    r = ~^b; if (r !== 1) $display("FAILED reduce xnor");
    r = ^~4'b0111; if (r !== 0) $display("FAILED reduce xnor other spelling");
    if ((4'b10x0 & 4'b0000) !== 4'b0000) $display("FAILED and with x");
    if ((1'bx || 1'b1) !== 1'b1) $display("FAILED logical or with x");
    $display("PASSED");
  end
endmodule
