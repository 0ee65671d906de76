// A forward typedef of the compilation unit that nothing completes.
typedef t;
typedef u;
typedef int u;
module m; endmodule
