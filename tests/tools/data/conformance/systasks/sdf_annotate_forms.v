// SDF annotation calls with every argument given, and with some left empty.
module saf_cell (input a, output y);
  assign y = ~a;
endmodule
module saf_top;
  reg a;
  wire y;
  saf_cell u (a, y);
  initial begin
    $sdf_annotate("saf_top.sdf");
    $sdf_annotate("saf_top.sdf", u);
    $sdf_annotate("saf_top.sdf", saf_top.u, , "saf.log", "MAXIMUM", "1.0:1.0:1.0", "FROM_MTM");
    $sdf_annotate("saf_top.sdf", u, "cfg", , "TYPICAL");
  end
endmodule
