// buf and not with several outputs, one delay or two, and unnamed instances; the last
// terminal is the input, every other one an output.
module nqg_fanout (input a, input [1:0] b, output o1, o2, o3, n1, n2, output [1:0] v, w);
  buf (o1, o2, o3, a);
  not #2 (n1, n2, a);
  buf #(1, 2) nqg_b1 (v[0], w[0], b[0]), nqg_b2 (v[1], w[1], b[1]);
endmodule
