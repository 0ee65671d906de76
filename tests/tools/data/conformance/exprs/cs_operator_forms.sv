// Valid forms, one group of lines each, analysed by every edition from 2017 on.

module c11_concat_empty_queue_m; int q[$]; initial q = {q, q}; endmodule

module c11_conditional_tagged_m; logic [1:0] a; int r; initial r = (a inside {[0:1]}) ? 1 : 0; endmodule

module c11_let_const_m; localparam int A = $clog2(16) + $bits(int) + $size(int); localparam int B = A > 10 ? A : 10; endmodule

module c11_operators_m; logic [7:0] a, b, c; logic x; int i; real r; initial begin c = a + b - a * b / 2 % 3; c = a ** 2; x = a && b || !a; x = a == b; x = a != b; x = a === b; x = a !== b; x = a ==? b; x = a !=? b; x = a < b; x = a <= b; x = a > b; x = a >= b; c = ~a & b | a ^ b ~^ a ^~ b; x = &a; x = ~&a; x = |a; x = ~|a; x = ^a; x = ~^a; c = a << 1; c = a >> 1; c = a <<< 1; c = a >>> 1; c = x ? a : b; c = {a, b}; c = {2{a[3:0]}}; x = a inside {1, [2:3], b}; x = a -> b; x = a <-> b; i++; ++i; i--; --i; r = 2.0 ** 0.5; c = -a; c = +a; end endmodule

module c11_real_ops_m; real a = 1.0, b; initial begin b = a + 1; b = a * 2.5; b = -a; b = a / 3; if (a > b) ; b = a ** 2; b = a ? 1.0 : 2.0; b = !a; end endmodule

module c11_signed_ops_m; logic signed [7:0] a; logic [7:0] b; initial begin a = $signed(b) >>> 2; b = $unsigned(a); end endmodule

module c11_string_ops_m; string a = "x", b = "y", c; int n; initial begin c = {a, b}; c = {3{a}}; if (a == b) ; if (a < b) ; if (a != b) ; c = a; n = (a > b); end endmodule
