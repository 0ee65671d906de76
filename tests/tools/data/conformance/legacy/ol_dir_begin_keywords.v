`begin_keywords "1364-1995"
module ol_bk_95;
  reg logic, bit, byte, int;
  wire generate_n, uwire_n;
  initial begin
    logic = 1; bit = 0; byte = 1; int = 0;
  end
endmodule
`end_keywords
`begin_keywords "1364-2001-noconfig"
module ol_bk_01nc;
  wire config, design, liblist, cell, instance, library;
  reg uwire;
  genvar i;
  generate for (i = 0; i < 1; i = i + 1) begin : g end endgenerate
endmodule
`end_keywords
`begin_keywords "1364-2001"
module ol_bk_01;
  reg uwire, logic;
endmodule
`end_keywords
`begin_keywords "1364-2005"
module ol_bk_05;
  wire u;
  reg bit, final, do, interface;
  assign u = 1'b0;
  initial $display("PASSED");
endmodule
`end_keywords
