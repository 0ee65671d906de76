// An interface class with a body parameter and empty items, and a class implementing it.
package ifp_pkg;
  interface class ifp_sizer;
    parameter int DEPTH = 4;
    ;
    localparam int HALF = DEPTH / 2;
    pure virtual function int size();
    ;
  endclass
  class ifp_fifo implements ifp_sizer;
    virtual function int size();
      return ifp_sizer::HALF;
    endfunction
  endclass
endpackage
