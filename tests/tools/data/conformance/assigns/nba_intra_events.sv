// Blocking and non-blocking assignments with intra-assignment delays, events, repeat event
// controls, and compound assignment operators of every kind.
module as_intra_forms (input logic clk, input logic [7:0] d);
  logic [7:0] q, r;
  int i;
  event e;
  initial begin
    q = #1 d;
    q <= #2 d;
    q = @(posedge clk) d;
    q <= @(negedge clk or d) d;
    q <= repeat (3) @(posedge clk) d;
    r = repeat (2) @e d;
    q <= #(1.5) d;
    i += 1; i -= 2; i *= 3; i /= 2; i %= 5;
    i &= 7; i |= 8; i ^= 3;
    i <<= 1; i >>= 1; i <<<= 2; i >>>= 2;
    -> e;
  end
endmodule
