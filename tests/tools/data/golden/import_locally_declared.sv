// An explicit import of a name the scope declares already.
package p; logic a, b; endpackage
package q3; logic a; import p::a; endpackage
