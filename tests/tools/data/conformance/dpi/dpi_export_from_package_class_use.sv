// A DPI export of a package function, imports of functions with unsigned and small integer
// results and of a context task, all called from a class in the package.
package r44_dx_pkg;
  export "DPI-C" function r44_dx_scale;
  import "DPI-C" pure function int unsigned r44_dx_hash(input string s);
  import "DPI-C" function byte unsigned r44_dx_low(input longint v);
  import "DPI-C" function shortint r44_dx_mid(input int v);
  import "DPI-C" context task r44_dx_wait(input int cycles);
  function int r44_dx_scale(input int v);
    return v * 3;
  endfunction
  class r44_dx_user;
    int unsigned h;
    task run(string name);
      h = r44_dx_hash(name) + r44_dx_low(64'h1234) + r44_dx_mid(-2);
      r44_dx_wait(2);
    endtask
  endclass
endpackage
module r44_dx_top;
  import r44_dx_pkg::*;
  initial begin
    r44_dx_user u = new();
    u.run("x");
  end
endmodule
