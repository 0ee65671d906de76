// Imports in a unit header before the parameter and port lists, so that both may use the
// package's types and constants: in a module, an interface and a program, wildcard and
// explicit, several in one header.
package nqp_hdr_a;
  typedef logic [7:0] byte_t;
  localparam int DEPTH = 4;
endpackage
package nqp_hdr_b;
  typedef enum logic [1:0] {IDLE, RUN, DONE} state_t;
endpackage
module nqp_hdr_mod import nqp_hdr_a::*, nqp_hdr_b::state_t; #(parameter int N = DEPTH)
  (input byte_t d [N], input state_t s, output byte_t q);
  assign q = (s == nqp_hdr_b::RUN) ? d[0] : '0;
endmodule
interface nqp_hdr_ifc import nqp_hdr_a::byte_t; (input logic clk);
  byte_t data;
endinterface
program nqp_hdr_prog import nqp_hdr_b::*; (input state_t s);
  initial if (s == DONE) $display("done");
endprogram
