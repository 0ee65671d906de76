// Shift-and-add 4x4 multiplier from AND terms and adders: a drop-in for cm_mul.
module cm_mul_gates (a, b, p);
  input [3:0] a, b;
  output [7:0] p;
  wire [7:0] t0, t1, t2, t3;
  assign t0 = {4'b0, a & {4{b[0]}}};
  assign t1 = {3'b0, a & {4{b[1]}}, 1'b0};
  assign t2 = {2'b0, a & {4{b[2]}}, 2'b0};
  assign t3 = {1'b0, a & {4{b[3]}}, 3'b0};
  cm_add8 u_s (.x(t0 + t1), .y(t2 + t3), .s(p));
endmodule
