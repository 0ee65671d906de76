// Configurations whose use clauses override parameters only (the cell stays the one found by
// the rules), by name and empty, for an instance and a cell, with the overrides built from
// the configuration's localparams (which take literal values) and from a literal.
module nqc_po_leaf #(parameter int W = 1, parameter int D = 0) (input logic [W-1:0] a, output logic [W-1:0] y);
  assign y = a + D;
endmodule
module nqc_po_top (input logic [7:0] a, output logic [7:0] y1, y2);
  nqc_po_leaf #(8) u1 (a, y1);
  nqc_po_leaf #(8) u2 (a, y2);
endmodule
config nqc_po_cfg;
  localparam int OFFSET = 3;
  localparam int TWICE = 6;
  design work.nqc_po_top;
  instance nqc_po_top.u1 use #(.D(OFFSET));
  instance nqc_po_top.u2 use #(.D(TWICE), .W(8));
  cell nqc_po_leaf use #();
endconfig
config nqc_po_lit;
  design nqc_po_top;
  instance nqc_po_top.u1 use work.nqc_po_leaf #(.D(1));
endconfig
