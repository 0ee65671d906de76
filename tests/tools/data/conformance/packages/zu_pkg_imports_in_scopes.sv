// Imports in every kind of scope: a package built on another one's enum, struct, function
// and class, module-header imports used by a type parameter and a constant-function
// parameter default, a wildcard import in a generate block, an explicit import in a
// procedural block, and an enum literal imported explicitly into the compilation unit.
package zu_sc_a;
  typedef enum logic [1:0] {RED, GREEN, BLUE} col_t;
  function automatic int bump(int v); return v + 1; endfunction
  class base; int id; virtual function int get(); return id; endfunction endclass
endpackage
package zu_sc_b;
  import zu_sc_a::*;
  typedef struct packed { col_t c; logic [3:0] n; } item_t;
  localparam item_t DEF = '{c: zu_sc_a::GREEN, n: 4'd2};
  function automatic int twice(int v);
    return bump(bump(v)) - 2 + v;
  endfunction
  class derived extends zu_sc_a::base;
    virtual function int get(); return id + 1; endfunction
  endclass
endpackage
import zu_sc_a::RED;
module zu_sc_m
  import zu_sc_b::*;
  #(parameter type T = item_t, parameter int L = twice(2))
  (input T in [L], output logic [$bits(T)-1:0] o);
  assign o = in[0];
  for (genvar g = 0; g < 2; g++) begin : blk
    import zu_sc_a::*;
    col_t c = BLUE;
  end
  initial begin
    import zu_sc_a::col_t;
    col_t cc;
    derived d;
    zu_sc_a::base bb;
    cc = RED;
    d = new;
    bb = d;
    $display(bb.get(), cc);
  end
endmodule
module zu_sc_use;
  zu_sc_b::item_t arr [4];
  logic [5:0] o;
  zu_sc_m #(.L(4)) u (.in(arr), .o(o));
endmodule
