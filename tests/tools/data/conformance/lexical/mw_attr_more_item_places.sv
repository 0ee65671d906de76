// Attributes on the port declarations of a primitive, on a modport, and on module items of
// kinds not covered elsewhere: parameters, localparams, genvars, typedefs, imports, interface
// instances, generate regions, specify blocks, always_latch and final procedures, covergroups,
// primitive instances and instance arrays.
primitive mw_amp_udp (q, a, b);
  (* out_attr *) output q;
  (* in_attr *) input a, b;
  table
    1 ? : 1;
    0 ? : 0;
  endtable
endprimitive
package mw_amp_pkg; typedef int t; endpackage
interface mw_amp_ifc; logic x; (* mp_attr *) modport mp (input x); endinterface
module mw_attr_more_item_places (input logic clk, a);
  (* p_attr *) parameter P = 1;
  (* lp_attr *) localparam L = 2;
  (* gv_attr *) genvar g;
  (* td_attr *) typedef logic [3:0] nib_t;
  (* imp_attr *) import mw_amp_pkg::*;
  (* ifc_attr *) mw_amp_ifc i ();
  (* gen_attr *) generate if (1) begin : b end endgenerate
  (* spec_attr *) specify endspecify
  (* latch_attr *) always_latch if (clk) ;
  (* final_attr *) final $display("done");
  (* cg_attr *) covergroup cg @(posedge clk); coverpoint a; endgroup
  (* udp_attr *) mw_amp_udp u (w, a, clk);
  (* arr_attr *) mw_amp_udp ua [1:0] (ww, {a, a}, {clk, clk});
endmodule

