// The file and line macros in strings and in arithmetic.
`define LXF_WHERE $sformatf("%s:%0d", `__FILE__, `__LINE__)
module lx_file_line;
  string where;
  int ln;
  initial begin
    where = `LXF_WHERE;
    ln = `__LINE__ + 1;
    $display("at %s line %0d", `__FILE__, `__LINE__);
  end
endmodule
