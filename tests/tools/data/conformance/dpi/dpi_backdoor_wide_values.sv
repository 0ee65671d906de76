// A backdoor class over context imports with a 1024-bit packed argument by input and
// output, hierarchical path strings built with %m and $sformatf.
package k45bd_pkg;
  typedef logic [1023:0] k45bd_value_t;
  import "DPI-C" context function int k45bd_deposit(input string path, input k45bd_value_t value);
  import "DPI-C" context function int k45bd_read(input string path, output k45bd_value_t value);
  import "DPI-C" context function int k45bd_check(input string path);
  class k45bd_backdoor;
    string root = "$root";
    function string path_of(string leaf);
      return $sformatf("%s.%s", root, leaf);
    endfunction
    function bit poke(string leaf, logic [63:0] v);
      k45bd_value_t wide = '0;
      wide[63:0] = v;
      if (!k45bd_check(path_of(leaf))) return 0;
      return k45bd_deposit(path_of(leaf), wide) != 0;
    endfunction
    function logic [63:0] peek(string leaf);
      k45bd_value_t wide;
      void'(k45bd_read(path_of(leaf), wide));
      return wide[63:0];
    endfunction
  endclass
endpackage
module k45bd_top;
  import k45bd_pkg::*;
  logic [31:0] reg_a;
  k45bd_backdoor bd = new();
  initial begin
    bd.root = $sformatf("%m");
    if (bd.poke("reg_a", 64'h1234)) $display("%h", bd.peek("reg_a"));
  end
endmodule
