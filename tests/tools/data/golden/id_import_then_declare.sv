// hdlx2: -m sv2017 --print -
// A local declaration hides a name that only a wildcard import could show; it may not
// follow an explicit import of the name, nor a reference that the wildcard answered (one
// in an initial value too, but not the declared name's own).
package p; logic b, c; typedef int t; endpackage
module hides; import p::*; logic b; typedef logic [3:0] t; t v; assign b = c; endmodule
module hides_both; import p::*; wire [1:0] b, c; endmodule
module own_name; import p::*; logic c = c; endmodule
module used_first; import p::*; assign c = b; logic b; endmodule
module explicit; import p::b; logic b; endmodule
module in_initial_value; import p::*; logic y = b; logic b; endmodule
