// Package items of rarer kinds: time units, a type parameter, a forward class typedef, a
// class whose method takes a ref argument, a covergroup with a sample function, and a case
// on the package's enum with a qualified item; used through imports inside a function and a
// named block, beside std::randomize and a compilation-unit constant named through $unit.
localparam int nqp_unit_count = 3;
package nqp_kinds;
  timeunit 1ns;
  timeprecision 1ps;
  localparam type T = logic [3:0];
  typedef class fwd;
  class base; int v; endclass
  class fwd extends base;
    function void set(ref int x); x = v; endfunction
  endclass
  covergroup cg with function sample(int x); coverpoint x; endgroup
  typedef enum {A, B, C} e_t;
  function automatic int pick(e_t e);
    case (e) A: return 1; nqp_kinds::B: return 2; default: return 3; endcase
  endfunction
endpackage
module nqp_kinds_use;
  function automatic int f();
    import nqp_kinds::*;
    return pick(C);
  endfunction
  task automatic t();
    begin : blk
      import nqp_kinds::T;
      T v = '1;
      $display(v, $unit::nqp_unit_count);
    end
  endtask
  nqp_kinds::fwd h;
  initial begin
    int k;
    h = new;
    h.set(k);
    void'(std::randomize(k) with { k < 10; });
  end
endmodule
