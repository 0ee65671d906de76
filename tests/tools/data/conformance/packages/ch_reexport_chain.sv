package reexport_chain_pa; typedef enum {X, Y} e_t; localparam int P = 3; class reexport_chain_pc; endclass endpackage
package reexport_chain_pb; import reexport_chain_pa::*; export reexport_chain_pa::e_t; export reexport_chain_pa::X; e_t v = X; endpackage
package reexport_chain_pc_p; export *::*; import reexport_chain_pb::*; endpackage
import reexport_chain_pa::P;
module reexport_chain_m; import reexport_chain_pb::*; e_t loc = X; int z = P + reexport_chain_pa::P; reexport_chain_pa::reexport_chain_pc h; endmodule
module reexport_chain_n; import reexport_chain_pc_p::*; initial $display(v); endmodule
