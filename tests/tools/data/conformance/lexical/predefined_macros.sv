`define LX_LOC $sformatf("%s:%0d", `__FILE__, `__LINE__)
module lx_predef;
  string where;
  int line;
  initial begin
    where = `LX_LOC;
    line = `__LINE__;
    where = `__FILE__;
  end
`ifdef SV_COV_START
  wire never;
`endif
endmodule
