// Lists of exactly one element in every list context: a concatenation, a replication by
// one, a pattern, an inside set, a streaming operand, a case item, a port list, a parameter
// list, a formal list, an argument list, an event list, an import, an export, a modport, a
// struct, an enum, a dimension list, and system tasks with no arguments at all.
package q4_sel_pkg;
  localparam int ONE = 1;
endpackage
package q4_sel_pkg2;
  import q4_sel_pkg::ONE;
  export q4_sel_pkg::ONE;
endpackage
interface q4_sel_ifc;
  logic v;
  modport only (input v);
endinterface
module q4_sel_leaf #(parameter int P = 1) (input logic a);
endmodule
module q4_sel_top;
  import q4_sel_pkg2::*;
  typedef struct packed { logic f; } one_t;
  typedef enum { SOLE } sole_t;
  logic a, b;
  logic [0:0] c;
  one_t s;
  sole_t e;
  int q [1];
  logic [3:0] w;
  function automatic int id(int x);
    return x;
  endfunction
  q4_sel_leaf #(ONE) u (a);
  q4_sel_ifc i ();
  always @(a) begin
    c = {a};
    c = {1{b}};
    s = '{a};
    q = '{7};
    b = a inside {1'b1};
    w = {<<{w}};
    case (a)
      1'b1: b = 1'b0;
    endcase
    b = id(ONE);
    e = SOLE;
    $display;
    $write();
  end
endmodule
