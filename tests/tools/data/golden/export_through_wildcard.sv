// A name exported from a wildcard import is passed on; a later local name that the
// wildcard also offers is no conflict.
package p; logic a, b; endpackage
package q2; import p::*; export p::a; endpackage
package q4; import p::*; logic b; endpackage
module m; import q2::a; wire w = a; endmodule
