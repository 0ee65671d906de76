// Concatenations as targets of blocking, non-blocking and continuous assignments, with
// part-selects and bit-selects of one vector in one target, nested concatenations, and a
// target wider and narrower than its value.
module zy_expr_concat_lvalues;
  reg [3:0] a, b;
  reg c;
  reg [7:0] v;
  wire [2:0] w1;
  wire w2;
  assign {w2, w1} = 4'b1010;
  initial begin
    {c, a, b} = 9'h1ab;
    if (c !== 1'b1 || a !== 4'ha || b !== 4'hb) $display("FAILED 1");
    {a, b} = 4'h7;                       // the value is extended to the target
    if (a !== 4'h0 || b !== 4'h7) $display("FAILED 2");
    {c, a} = 8'hff;                      // truncated from the left
    if (c !== 1'b1 || a !== 4'hf) $display("FAILED 3");
    {v[7:4], v[0], v[3:1]} = 8'b1100_0111;
    if (v !== 8'b1100_1110) $display("FAILED 4 %b", v);
    {{a[3], a[2:0]}, {b}} = 8'h5c;
    if (a !== 4'h5 || b !== 4'hc) $display("FAILED 5");
    {a, b} <= #1 {b, a};
    #2 if (a !== 4'hc || b !== 4'h5) $display("FAILED 6");
    {c, a} = {a, c};
    if (w1 !== 3'b010 || w2 !== 1'b1) $display("FAILED 7");
    $display("PASSED");
  end
endmodule
