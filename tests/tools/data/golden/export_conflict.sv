// p::a comes through a wildcard import while s's own 'a' is imported explicitly.
package p; logic a, b; endpackage
package s; logic a; endpackage
package q1; import p::*; import s::a; export p::a; endpackage
