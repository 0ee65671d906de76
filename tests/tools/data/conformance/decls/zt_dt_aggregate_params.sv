// Parameters of unpacked array and struct types: elements and members read in widths,
// generate conditions and loops, overridden with patterns at instances, and enum literals
// reached through class and package scopes.
package zt_agp_pkg;
  typedef enum logic [1:0] {SLOW, FAST} speed_e;
  typedef struct packed { logic [7:0] w; logic [7:0] d; } shape_t;
endpackage

module zt_agp_core #(parameter int WIDTHS [3] = '{4, 8, 16},
                     parameter zt_agp_pkg::shape_t SHAPE = '{w: 8'd8, d: 8'd4},
                     parameter zt_agp_pkg::speed_e SPEED = zt_agp_pkg::SLOW);
  class mode_c;
    typedef enum {OFF, ON} state_e;
  endclass
  logic [WIDTHS[1]-1:0] mid;
  logic [SHAPE.w-1:0] mem [SHAPE.d];
  mode_c::state_e st = mode_c::ON;
  for (genvar i = 0; i < 3; i++) begin : lane
    logic [WIDTHS[i]-1:0] r;
    if (WIDTHS[i] > 8) begin : big
      assign r = '1;
    end
  end
  if (SPEED == zt_agp_pkg::FAST) begin : fast
    logic [SHAPE.d-1:0] pipe;
  end
  initial begin
    mid = '0;
    if (st == mode_c::OFF) mid = 1;
  end
endmodule

module zt_agp_top;
  zt_agp_core u_def ();
  zt_agp_core #(.WIDTHS('{2, 4, 32}), .SHAPE('{16, 2}), .SPEED(zt_agp_pkg::FAST)) u_fast ();
endmodule
