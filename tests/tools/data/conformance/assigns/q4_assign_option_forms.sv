// Continuous assignments with each optional part: strengths of every pair order, delays of
// one to three values, several assignments in one statement, variables assigned with a delay
// control, concatenation and pattern targets; procedural assignments with intra-assignment
// delays, events and repeat counts, every compound operator, and force, release, assign and
// deassign on variables, nets, selects and concatenations.
module q4_aof_top;
  wire a, b, c;
  wire [3:0] n0, n1;
  wire [1:0] p, q;
  logic [3:0] v0, v1;
  logic clk, e;
  int i;
  logic [7:0] w;
  assign (strong0, pull1) a = 1'b0, b = 1'b1;
  assign (highz0, weak1) #(1, 2) c = e;
  assign (supply1, strong0) #(1:2:3, 1:2:3, 1:2:3) n0 = v0;
  assign #3 n1 = v1, {p, q} = v0;
  assign #(2) v1 = n0;
  initial begin
    v0 = #1 4'h1;
    v0 = @(posedge clk) 4'h2;
    v0 = repeat (2) @(posedge clk) 4'h3;
    v0 <= #(1:2:3) 4'h4;
    v0 <= @(e or clk) 4'h5;
    v0 <= repeat (i) @(negedge clk) 4'h6;
    i = 1;
    i += 2; i -= 1; i *= 3; i /= 2; i %= 5;
    i &= 7; i |= 8; i ^= 3; i <<= 2; i >>= 1; i <<<= 1; i >>>= 2;
    {v0[1:0], v0[3:2]} = 4'ha;
    w[3 +: 2] = 2'b11;
    w[7 -: 3] <= 3'b101;
    force a = 1'b1;
    force n0[1] = 1'b0;
    force {p, q} = 4'h0;
    force v0 = 4'hf;
    release a;
    release n0[1];
    release {p, q};
    release v0;
    assign v0 = 4'h0;
    deassign v0;
    assign {v0, w} = 12'h000;
    deassign {v0, w};
  end
endmodule
