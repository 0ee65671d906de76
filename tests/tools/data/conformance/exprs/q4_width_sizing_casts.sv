// Expression sizing by context and by cast: sums widened through the target, through
// zero-extended concatenations and through size casts, products of unsigned and signed
// operands, replicated sign extension shifted arithmetically, and a signed cast resized.
module q4_was_top (input logic clk, input logic [7:0] a, b, output logic [8:0] s, output logic [15:0] p);
  always_comb begin
    s = a + b;
    s = {1'b0, a} + {1'b0, b};
    s = 9'(a) + 9'(b);
    p = a * b;
    p = $signed(a) * $signed(b);
    p = {{8{a[7]}}, a} <<< 2;
    p = 16'(signed'(a)) >>> 1;
  end
endmodule
