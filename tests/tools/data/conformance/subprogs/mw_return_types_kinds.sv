// Functions returning a type given by reference to a variable, a package type, a packed
// two-dimensional vector, an anonymous enum and packed struct, a string, a chandle and a
// virtual interface.
package mw_rt_pkg;
  typedef logic [3:0] nib_t;
endpackage

interface mw_rt_ifc;
  logic x;
endinterface

module mw_return_types_kinds;
  logic [5:0] x6;
  mw_rt_ifc ifc ();
  function type(x6) f_ref();
    return '1;
  endfunction
  function automatic mw_rt_pkg::nib_t f_pkg();
    return 4'h1;
  endfunction
  function logic [1:0][3:0] f_packed2();
    return '0;
  endfunction
  function enum logic [1:0] {RT_A, RT_B, RT_C} f_enum();
    return RT_B;
  endfunction
  function struct packed {logic a; logic [2:0] b;} f_struct();
    return '0;
  endfunction
  function string f_string();
    return "s";
  endfunction
  function chandle f_handle();
    return null;
  endfunction
  function virtual mw_rt_ifc f_vif(virtual mw_rt_ifc v);
    return v;
  endfunction
  initial begin
    virtual mw_rt_ifc vi;
    x6 = f_ref();
    x6[3:0] = f_pkg();
    void'(f_packed2());
    void'(f_enum());
    void'(f_struct());
    $display("%s", f_string());
    void'(f_handle());
    vi = f_vif(ifc);
  end
endmodule
