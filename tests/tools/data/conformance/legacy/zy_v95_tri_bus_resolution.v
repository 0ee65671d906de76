// mode: v95
// Resolution on shared nets: two tri-state drivers on a tri net giving z, a value and x,
// wired AND and wired OR nets, pull gates under z, and a trireg keeping its charge after its
// drivers let go.
module zy_v95_tri_bus_resolution;
  reg [3:0] d0, d1;
  reg e0, e1;
  wire [3:0] bus;
  wand wa;
  wor wo;
  tri1 pulled_hi;
  tri0 pulled_lo;
  trireg held;
  reg hd, he;
  assign bus = e0 ? d0 : 4'bz;
  assign bus = e1 ? d1 : 4'bz;
  assign wa = d0[0];
  assign wa = d1[0];
  assign wo = d0[0];
  assign wo = d1[0];
  bufif1 (held, hd, he);
  initial begin
    e0 = 0; e1 = 0; d0 = 4'h5; d1 = 4'ha; hd = 1; he = 1;
    #1 if (bus !== 4'bzzzz || pulled_hi !== 1'b1 || pulled_lo !== 1'b0) $display("FAILED 1");
    e0 = 1;
    #1 if (bus !== 4'h5) $display("FAILED 2");
    e1 = 1;
    #1 if (bus !== 4'bxxxx) $display("FAILED 3");
    if (wa !== 1'b0 || wo !== 1'b1) $display("FAILED 4");
    he = 0;
    #1 if (held !== 1'b1) $display("FAILED 5");
    $display("PASSED");
  end
endmodule
