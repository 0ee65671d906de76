// An export of a name the exporting package declares itself.
package p; logic a, b; endpackage
package r; logic b; export p::b; endpackage
