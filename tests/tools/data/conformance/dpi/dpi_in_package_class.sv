// Imports declared in a package and used through the package and an import, an export of a
// package function, and an imported function called from a class method.
package dp_cls_pkg;
  import "DPI-C" function int c_hash(string s);
  import "DPI-C" context function void c_log(input string msg, input int level);
  export "DPI-C" function pkg_version;
  function int pkg_version(); return 3; endfunction
  class hasher;
    function int of(string s); return c_hash(s); endfunction
  endclass
endpackage
module dp_pkg_user;
  import dp_cls_pkg::*;
  hasher h;
  int v;
  initial begin
    h = new;
    v = h.of("abc") + dp_cls_pkg::c_hash("d") + pkg_version();
    c_log("done", 1);
  end
endmodule
