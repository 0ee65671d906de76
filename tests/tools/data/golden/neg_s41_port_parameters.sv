// Parameter values on the type of a unit's port specialise a class; an interface port takes
// the parameters of the instance connected to it and names none of its own.
interface s41_pbus #(parameter int W = 8); logic [W-1:0] d; endinterface
class s41_pbox #(int N = 1); endclass
package s41_ppkg; class holder #(type T = int); endclass endpackage
module s41_port_parameters_clean(s41_pbus p, input s41_pbox #(2) h, input s41_ppkg::holder #(byte) k);
endmodule
module neg_s41_port_parameters(s41_pbus #(16) p);
endmodule
module neg_s41_port_parameters_named(s41_pbus #(.W(4)) p, input logic a);
endmodule
