// x and z in arithmetic, relational and equality operators; case equality against x.
module zy_expr_xz_arith;
  reg [3:0] a, b;
  reg [7:0] r;
  reg t;
  initial begin
    a = 4'b10x1; b = 4'd3;
    r = a + b;
    if (r !== 8'bxxxxxxxx) $display("FAILED add %b", r);
    r = a * 0;
    if (r !== 8'hxx) $display("FAILED mul %b", r);
    t = a < b;
    if (t !== 1'bx) $display("FAILED lt %b", t);
    t = a == 4'b1001;
    if (t !== 1'bx) $display("FAILED eq %b", t);
    t = a == 4'b0000;              // a known bit differs: false, not x
    if (t !== 1'b0) $display("FAILED eq0 %b", t);
    t = a === 4'b10x1;
    if (t !== 1'b1) $display("FAILED ceq %b", t);
    t = a !== 4'b10z1;
    if (t !== 1'b1) $display("FAILED cne %b", t);
    if ((4'bz === 4'bzzzz) !== 1'b1) $display("FAILED zext");
    if ((8'bx === 8'bxxxx_xxxx) !== 1'b1) $display("FAILED xext");
    if ((8'b1x === 8'b0000_001x) !== 1'b1) $display("FAILED pad");
    r = 8'hz0 | 8'h0f;
    if (r !== 8'bxxxx1111) $display("FAILED or %b", r);
    r = 8'hx0 & 8'h0f;
    if (r !== 8'b00000000) $display("FAILED and %b", r);
    t = &4'b1x11;
    if (t !== 1'bx) $display("FAILED redand");
    t = |4'b0x10;
    if (t !== 1'b1) $display("FAILED redor");
    t = ^4'b0z00;
    if (t !== 1'bx) $display("FAILED redxor");
    t = !4'bx000;
    if (t !== 1'bx) $display("FAILED not");
    r = 1'bx ? 8'b1100_1010 : 8'b1010_1010;
    if (r !== 8'b1xx0_1010) $display("FAILED cond %b", r);
    r = a / 4'd0;
    if (r !== 8'bx) $display("FAILED div0");
    r = 8'd7 % 0;
    if (r !== 8'bx) $display("FAILED mod0");
    $display("PASSED");
  end
endmodule
