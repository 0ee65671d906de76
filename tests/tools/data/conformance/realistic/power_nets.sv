// A power-management block modelled with nets: user net types over real and structure values
// with resolution functions, generic interconnect ports passed down a hierarchy, aliases that
// rename and reorder bits, supply and charge-storage nets, bidirectional switches, and
// prototypes of model routines whose formals are given by their type alone.
package pn_types;
  typedef struct {
    real v;
    real i;
  } vi_t;

  function automatic real avg_volts(input real d []);
    avg_volts = 0.0;
    foreach (d[k]) avg_volts += d[k];
    if (d.size() > 0) avg_volts /= d.size();
  endfunction

  function automatic vi_t sum_current(input vi_t d []);
    sum_current = '{v: 0.0, i: 0.0};
    foreach (d[k]) begin
      if (d[k].v > sum_current.v) sum_current.v = d[k].v;
      sum_current.i += d[k].i;
    end
  endfunction

  nettype real vnet with avg_volts;
  nettype vi_t rail_net with sum_current;
  nettype logic [7:0] code_net;

  import "DPI-C" pure function real pn_droop(real, real);
  import "DPI-C" context function void pn_log(string, real);
endpackage

module pn_regulator import pn_types::*; #(parameter real VOUT = 0.9, parameter real IMAX = 2.0) (
  input  logic    en,
  input  logic [7:0] trim,
  output rail_net rail
);
  real target;
  always_comb target = en ? VOUT * (1.0 + (real'(trim) - 128.0) / 1024.0) : 0.0;
  assign rail = '{v: target, i: en ? IMAX : 0.0};
endmodule

module pn_load import pn_types::*; #(parameter real AMPS = 0.5) (input rail_net rail, output vnet sense);
  assign sense = pn_droop(rail.v, AMPS);
  always @(rail.v) if (rail.v > 0.0 && rail.v < 0.5) pn_log("brownout", rail.v);
endmodule

module pn_probe (input interconnect node, output real volts);
  pn_meter m (.node, .volts);
endmodule

module pn_meter import pn_types::*; (input vnet node, output real volts);
  assign volts = node;
endmodule

module pn_domain (input interconnect rail_in, inout interconnect sense_in, output real volts);
  pn_load #(.AMPS(0.25)) l0 (.rail(rail_in), .sense(sense_in));
  pn_load #(0.75) l1 (rail_in, sense_in);
  pn_probe p (.node(sense_in), .volts);
endmodule

module pn_pad_ring (inout wire [3:0] pads, inout wire [3:0] core);
  supply1 vdd;
  supply0 vss;
  tri1 [3:0] pulled;
  trireg (small) keeper;
  wire [3:0] swapped;
  alias swapped[3:2] = core[1:0];
  alias swapped[1:0] = core[3:2];
  for (genvar k = 0; k < 4; k++) begin : g_pad
    tranif1 sw (pads[k], core[k], vdd);
    rtranif0 weak_pull (pads[k], pulled[k], vss);
  end
  nmos (keeper, vdd, pads[0]);
  pmos (keeper, vss, pads[1]);
endmodule

module pn_top (input logic en, input logic [7:0] trim, inout wire [3:0] pads, output real v_core, output real v_io);
  import pn_types::*;
  rail_net core_rail, io_rail;
  vnet core_sense, io_sense;
  interconnect spare;
  wire [3:0] core_bits;

  pn_regulator #(.VOUT(0.9)) u_core (.en, .trim, .rail(core_rail));
  pn_regulator #(.VOUT(1.8), .IMAX(0.5)) u_io (.en, .trim(8'd128), .rail(io_rail));
  pn_domain d_core (.rail_in(core_rail), .sense_in(core_sense), .volts(v_core));
  pn_domain d_io (.rail_in(io_rail), .sense_in(io_sense), .volts(v_io));
  pn_pad_ring ring (.pads, .core(core_bits));
endmodule
