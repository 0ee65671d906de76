// A C object held by a chandle across calls: created, passed to context and pure imports,
// compared with null, stored in a class and an associative array keyed by name.
package k45_dpi_obj_pkg;
  import "DPI-C" context function chandle k45_obj_new(input string name, input int size);
  import "DPI-C" pure function int k45_obj_size(input chandle h);
  import "DPI-C" context function void k45_obj_free(input chandle h);
  import "DPI-C" context task k45_obj_wait(input chandle h, input int cycles);

  class k45_c_object;
    chandle h;
    function new(string name, int size);
      h = k45_obj_new(name, size);
    endfunction
    function int size();
      return h == null ? 0 : k45_obj_size(h);
    endfunction
    function void free();
      if (h != null) k45_obj_free(h);
      h = null;
    endfunction
  endclass
endpackage

module k45_dpi_obj_use;
  import k45_dpi_obj_pkg::*;
  chandle by_name[string];
  k45_c_object o;
  initial begin
    o = new("buf", 64);
    by_name["buf"] = o.h;
    if (by_name.exists("buf") && by_name["buf"] != null) k45_obj_wait(by_name["buf"], 3);
    o.free();
  end
endmodule
