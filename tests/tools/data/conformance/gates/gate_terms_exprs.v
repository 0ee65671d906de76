// Gate terminals that are expressions: inputs of constants, concatenation-free operators,
// selects and function-free expressions, outputs of selects, multiple outputs of buf and not,
// and implicit nets made by gate outputs.
module gt_terms_exprs (input [3:0] a, input b, output [3:0] y);
  and (y[0], a[0] & b, 1'b1, a[3]);
  or (y[1], ~a[1], a[2] ^ b);
  xor (y[2], a[2], 1'b0);
  buf (o1, o2, o3, a[3]);
  not (p1, p2, b);
  nor (y[3], o1, o2, o3, p1, p2);
  bufif1 (strong0, strong1) (q_imp, a[0], b);
  assign unused_sink = q_imp;
endmodule
