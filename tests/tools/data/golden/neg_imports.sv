// Imports of names a package does not hold, of packages that do not exist, and of a name
// the importing scope already declares.
package neg_imports_p; int a; endpackage
package neg_imports_q; int a; endpackage
module neg_imports_unknown_item; import neg_imports_p::b; endmodule
module neg_imports_unknown_package; import no_such_package::*; endmodule
module neg_imports_local; int a; import neg_imports_p::a; endmodule
module neg_imports_twice; import neg_imports_p::a; import neg_imports_q::a; endmodule
module neg_imports_member; int x; initial x = neg_imports_p::b; endmodule
