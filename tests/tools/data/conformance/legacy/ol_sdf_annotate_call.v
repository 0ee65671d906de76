module ol_sdf_cell (a, y);
  input a;
  output y;
  buf (y, a);
  specify
    (a => y) = 1;
  endspecify
endmodule
module ol_sdf_top;
  reg a;
  wire y;
  ol_sdf_cell u (a, y);
  initial begin
    $sdf_annotate("ol_missing.sdf", u);
    $sdf_annotate("ol_missing.sdf", ol_sdf_top.u, , "ol_sdf.log", "MAXIMUM", "1.0:1.0:1.0", "FROM_MTM");
    a = 0;
    #5 a = 1;
    #5 if (y !== 1) $display("FAILED");
    else $display("PASSED");
  end
endmodule
