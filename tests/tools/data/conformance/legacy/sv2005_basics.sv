// mode: sv2005
// The 2005 dialect's own forms: classes with constraints, interfaces with modports, always_ff, enums, structs and packages.
package lg05_pkg;
  typedef enum logic [1:0] { S0, S1, S2 } st_t;
endpackage
interface lg05_if (input logic clk);
  logic [3:0] d;
  modport src (input clk, output d);
endinterface
module lg05_basics (lg05_if.src p);
  import lg05_pkg::*;
  st_t st;
  typedef struct packed { logic [1:0] a, b; } pr_t;
  pr_t pr;
  class lg05_c;
    rand bit [3:0] x;
    constraint c { x < 10; }
  endclass
  always_ff @(posedge p.clk) begin
    st <= st == S2 ? S0 : st_t'(st + 1);
    p.d <= pr;
  end
endmodule
