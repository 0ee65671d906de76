// An export of a name the package neither imports nor declares.
package p; logic a, b; endpackage
package q; export p::a; endpackage
