// A port declared by direction but missing from the non-ANSI port list; ports named in
// the list, by name, in a concatenation or as a bit select are defined.
module n(a, {c, d}, e[0]); input a, c, d; input [1:0] e; endmodule
module o(.x(a), y); input a; output y; endmodule
module m(a); input a, b; endmodule
