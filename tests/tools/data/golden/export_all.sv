// export *::* passes on the names the package imports explicitly.
package p; logic a, b; endpackage
package e1; import p::a; export *::*; endpackage
module m; import e1::a; wire w = a; endmodule
