`define OL_FEATURE_B
`define OL_LEVEL 2
module ol_dir_ifdef;
  integer pick, other;
  initial begin
`ifdef OL_FEATURE_A
    pick = 1;
`elsif OL_FEATURE_B
    pick = 2;
`else
    pick = 3;
`endif
`ifndef OL_FEATURE_A
  `ifdef OL_LEVEL
    other = `OL_LEVEL;
  `else
    other = 0;
  `endif
`else
    other = -1;
`endif
`undef OL_FEATURE_B
`ifdef OL_FEATURE_B
    pick = 9;
`endif
    if (pick !== 2) $display("FAILED elsif chain");
    if (other !== 2) $display("FAILED nested ifndef");
    $display("PASSED");
  end
endmodule
`undef OL_LEVEL
