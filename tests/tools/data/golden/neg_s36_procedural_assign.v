// hdlx2: -m v2001
// A procedural continuous assignment writes whole variables: a bit- or part-select of its
// target, directly or inside a concatenation, is refused; force and release of nets and
// whole variables stay clean.
module s36_procedural_assign_clean(input clk, input [3:0] d, output reg [3:0] q);
  reg a, b;
  wire w;
  always @(posedge clk) q <= d;
  initial begin
    assign q = 4'b0;
    assign {a, b} = 2'b0;
    deassign q;
    force w = 1'b1;
    release w;
    force a = 1'b0;
    release a;
  end
endmodule
module neg_s36_procedural_assign;
  reg [3:0] r;
  reg a;
  initial begin
    assign r[0] = 1'b1;
    assign r[2:1] = 2'b0;
    assign {a, r[3]} = 2'b0;
  end
endmodule
