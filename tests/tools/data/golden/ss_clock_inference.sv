// Clock inference from the event control of a procedure for the concurrent assertions in
// its body, and the reasons reported when none can be inferred.
module ss_clock_inference(input clk, rst, c1, c2, a, b, d, output logic q);
  always @(posedge clk) assert property (a |-> b);
  always @(posedge c1 or posedge c2) assert property (a |-> b);
  always @(posedge clk or posedge rst) if (rst) q <= 0; else assert property (a |-> b);
  always @(posedge clk) begin @(negedge clk); assert property (b); end
  always @(posedge clk) begin #1; assert property (b); end
  always @(posedge clk) begin if (clk) q <= 1; assert property (b); end
  assert property (a |-> b);
  assert property (@(posedge clk) a |-> b);
  sequence s1; @(posedge clk) a ##1 b; endsequence
  property p1; s1; endproperty
  property p2; a |-> b; endproperty
  assert property (s1);
  assert property (p1);
  assert property (p2);
  cover property (a);
  always @(posedge clk) ##2 q <= d;
  initial assert (a == b);
  // The clock's terms within assertion statements (as their clocking event or not) leave it the clock.
  always @(posedge clk) begin assume property (@(posedge clk) !d); assert property (b || clk); end
  always @(posedge clk or posedge rst) if (rst) q <= 0; else begin assert (clk !== 1'bx); assert property (b); end
  // A clocking block's event is a clock.
  clocking cb @(negedge clk); input a; endclocking
  always @(cb) assert property (a |-> b);
endmodule
module ss_clock_inference_wide(output logic q);
  // Sixty-five candidate clocks: the one the body does not read is the clock; with every
  // one read, none is.
  logic e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15, e16, e17, e18, e19, e20, e21, e22, e23, e24, e25, e26, e27, e28, e29, e30, e31, e32, e33, e34, e35, e36, e37, e38, e39, e40, e41, e42, e43, e44, e45, e46, e47, e48, e49, e50, e51, e52, e53, e54, e55, e56, e57, e58, e59, e60, e61, e62, e63, e64;
  logic a, b;
  always @(posedge e0 or posedge e1 or posedge e2 or posedge e3 or posedge e4 or posedge e5 or posedge e6 or posedge e7 or posedge e8 or posedge e9 or posedge e10 or posedge e11 or posedge e12 or posedge e13 or posedge e14 or posedge e15 or posedge e16 or posedge e17 or posedge e18 or posedge e19 or posedge e20 or posedge e21 or posedge e22 or posedge e23 or posedge e24 or posedge e25 or posedge e26 or posedge e27 or posedge e28 or posedge e29 or posedge e30 or posedge e31 or posedge e32 or posedge e33 or posedge e34 or posedge e35 or posedge e36 or posedge e37 or posedge e38 or posedge e39 or posedge e40 or posedge e41 or posedge e42 or posedge e43 or posedge e44 or posedge e45 or posedge e46 or posedge e47 or posedge e48 or posedge e49 or posedge e50 or posedge e51 or posedge e52 or posedge e53 or posedge e54 or posedge e55 or posedge e56 or posedge e57 or posedge e58 or posedge e59 or posedge e60 or posedge e61 or posedge e62 or posedge e63 or posedge e64) begin q <= e0 | e1 | e2 | e3 | e4 | e5 | e6 | e7 | e8 | e9 | e10 | e11 | e12 | e13 | e14 | e15 | e16 | e17 | e18 | e19 | e20 | e21 | e22 | e23 | e24 | e25 | e26 | e27 | e28 | e29 | e30 | e31 | e32 | e33 | e34 | e35 | e36 | e37 | e38 | e39 | e40 | e41 | e42 | e43 | e44 | e45 | e46 | e47 | e48 | e49 | e50 | e51 | e52 | e53 | e54 | e55 | e56 | e57 | e58 | e59 | e60 | e61 | e62 | e63; assert property (a |-> b); end
  always @(posedge e0 or posedge e1 or posedge e2 or posedge e3 or posedge e4 or posedge e5 or posedge e6 or posedge e7 or posedge e8 or posedge e9 or posedge e10 or posedge e11 or posedge e12 or posedge e13 or posedge e14 or posedge e15 or posedge e16 or posedge e17 or posedge e18 or posedge e19 or posedge e20 or posedge e21 or posedge e22 or posedge e23 or posedge e24 or posedge e25 or posedge e26 or posedge e27 or posedge e28 or posedge e29 or posedge e30 or posedge e31 or posedge e32 or posedge e33 or posedge e34 or posedge e35 or posedge e36 or posedge e37 or posedge e38 or posedge e39 or posedge e40 or posedge e41 or posedge e42 or posedge e43 or posedge e44 or posedge e45 or posedge e46 or posedge e47 or posedge e48 or posedge e49 or posedge e50 or posedge e51 or posedge e52 or posedge e53 or posedge e54 or posedge e55 or posedge e56 or posedge e57 or posedge e58 or posedge e59 or posedge e60 or posedge e61 or posedge e62 or posedge e63 or posedge e64) begin q <= e0 | e1 | e2 | e3 | e4 | e5 | e6 | e7 | e8 | e9 | e10 | e11 | e12 | e13 | e14 | e15 | e16 | e17 | e18 | e19 | e20 | e21 | e22 | e23 | e24 | e25 | e26 | e27 | e28 | e29 | e30 | e31 | e32 | e33 | e34 | e35 | e36 | e37 | e38 | e39 | e40 | e41 | e42 | e43 | e44 | e45 | e46 | e47 | e48 | e49 | e50 | e51 | e52 | e53 | e54 | e55 | e56 | e57 | e58 | e59 | e60 | e61 | e62 | e63 | e64; assert property (a |-> b); end
endmodule
