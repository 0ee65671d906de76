// ANSI ports and header parameters whose type is a user type, a specialised class or
// only a packed range, with and without a direction, net kind or 'var'.
package atp_pkg;
  typedef logic [3:0] nib_t;
  class atp_box #(int W = 4);
    bit [W-1:0] v;
  endclass
endpackage
import atp_pkg::*;

module atp_nets (input wire nib_t a, output var nib_t b, input nib_t [1:0] c,
                 var nib_t d, nib_t [1:0] e, wire nib_t e2, var nib_t [1:0] f, wire nib_t [1:0] g,
                 var atp_pkg::nib_t h);
  assign b = a ^ h;
endmodule

module atp_handles (input atp_box #(8) k, var atp_box #(4) l, input var atp_box #(2) m);
endmodule

module atp_params #(parameter nib_t P1 = 1, nib_t P2 = 2, nib_t [1:0] P3 = 3,
                    [3:0] P4 = 4, atp_box #(8) P5 = null,
                    parameter atp_box #(16) P6 = null) (output .q(), output .r(tie));
  wire tie = P1[0];
endmodule
