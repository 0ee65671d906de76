// Out-of-block methods whose return types come from outside the class (a typedef of the
// module, of a package, a type parameter of the module) or through the class with its
// scope, and classes in generate blocks whose properties use the block's own types.
package zw_x2_pkg;
  typedef logic [11:0] addr_t;
endpackage
module zw_x2_top #(parameter type DT = logic [7:0]);
  typedef struct packed { logic ok; DT v; } res_t;
  class engine #(type T = int);
    typedef T slot_t [2];
    extern function res_t run(DT d);
    extern function zw_x2_pkg::addr_t where();
    extern function DT raw();
    extern function engine::slot_t slots();
  endclass
  function res_t engine::run(DT d); return '{ok: 1'b1, v: d}; endfunction
  function zw_x2_pkg::addr_t engine::where(); return '0; endfunction
  function DT engine::raw(); return '1; endfunction
  function engine::slot_t engine::slots(); slot_t s; return s; endfunction
  for (genvar i = 0; i < 2; i++) begin : g
    typedef logic [i:0] lane_t;
    class holder;
      lane_t lane;
      res_t last;
    endclass
    holder h = new;
  end
  engine #(byte) e = new;
endmodule
