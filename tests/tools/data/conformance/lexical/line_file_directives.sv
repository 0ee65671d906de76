// `line with each level value and a file name with a path, `__FILE__ and `__LINE__ after it, in
// strings through macros, and a `line inside a module.
`define LX_WHERE $sformatf("%s:%0d", `__FILE__, `__LINE__)
module lx_line_forms;
  string where;
  int line_no;
`line 100 "gen/orig_source.sv" 0
  initial begin
    where = `LX_WHERE;
`line 200 "gen/orig_source.sv" 1
    line_no = `__LINE__;
`line 300 "other.sv" 2
    where = `__FILE__;
  end
endmodule
