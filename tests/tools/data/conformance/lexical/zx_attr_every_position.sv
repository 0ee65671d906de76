// Attribute instances in each place the grammar gives them: before units, ports, items of
// modules, interfaces, programs, packages, classes and checkers, statements, struct members,
// subprogram formals, port connections, coverage items and clocking items, and after the
// operator of unary, binary, conditional, prefix increment and call expressions.
(* zx_unit = "pkg" *)
package zx_attr_pkg;
  (* zx_pkg_item *) typedef struct packed {
    (* zx_member = 1 *) logic [3:0] hi;
    (* zx_member = 2 *) logic [3:0] lo;
  } zx_pair_t;
  (* zx_pkg_fn *) function automatic int zx_inc((* zx_formal *) input int v, (* zx_formal = "b" *) int step = 1);
    return v + step;
  endfunction
endpackage

(* zx_unit, zx_level = 2 *)
interface zx_attr_if ((* zx_port *) input logic clk);
  (* zx_if_item *) logic [7:0] data;
  (* zx_if_item *) modport src (input clk, output data);
  (* zx_if_item *) clocking zx_cb @(posedge clk);
    input data;
    (* zx_clk_item *) sequence zx_nonzero; data != 0; endsequence
  endclocking
endinterface

(* zx_unit *)
module zx_attr_every_position
  ((* zx_port = "a" *) input logic clk,
   (* zx_port *) input logic [7:0] a, b,
   (* zx_port, zx_dir = "out" *) output logic [7:0] y);
  import zx_attr_pkg::*;
  (* zx_net *) wire [7:0] zx_w;
  (* zx_var *) zx_pair_t zx_p;
  (* zx_param *) localparam int ZX_N = 2;
  (* zx_assign *) assign zx_w = a + (* zx_op = "add" *) b;
  (* zx_inst *) zx_attr_if zx_bus ((* zx_conn *) .clk);
  (* zx_inst *) zx_attr_leaf zx_leaf ((* zx_conn *) zx_w, (* zx_conn = 2 *) y);
  (* zx_gen *) for (genvar i = 0; i < ZX_N; i++) begin : g
    (* zx_gen_item *) logic zx_bit = a[i];
  end

  (* zx_cg *) covergroup zx_cov @(posedge clk);
    (* zx_cov_opt *) option.per_instance = 1;
    (* zx_cov_point *) coverpoint a;
  endgroup
  zx_cov zx_cov_i = new();

  (* zx_proc *) always_ff @(posedge clk) begin
    int k;
    (* zx_stmt *) k = ~ (* zx_unary *) a[0];
    (* zx_stmt *) zx_p <= k ? (* zx_cond *) {a[3:0], b[3:0]} : '0;
    (* zx_stmt *) k++;
    (* zx_stmt *) ++ (* zx_pre *) k;
    (* zx_stmt *) k = zx_inc (* zx_call *) (k, 2);
    (* zx_stmt *) if (zx_cov_i.get_inst_coverage (* zx_method *) () > 50.0) k = 0;
  end
endmodule

module zx_attr_leaf ((* zx_leaf_port *) input wire [7:0] d, output wire [7:0] q);
  (* zx_leaf_item *) assign q = d;
endmodule

(* zx_unit *)
class zx_attr_cls;
  (* zx_cls_item *) int count;
  (* zx_cls_item *) rand bit [3:0] mode;
  (* zx_cls_item *) constraint zx_c { mode < 8; }
  (* zx_cls_item *) function void bump((* zx_formal *) int by);
    count += by;
  endfunction
endclass

(* zx_unit *)
checker zx_attr_chk (logic clk, logic v);
  (* zx_chk_item *) bit zx_seen;
  (* zx_chk_item *) a_v: assert property (@(posedge clk) v |=> !v);
endchecker

(* zx_unit *)
primitive zx_attr_udp ((* zx_udp_port *) output o, (* zx_udp_port *) input a, b);
  table
    0 ? : 0;
    1 0 : 1;
    1 1 : 0;
  endtable
endprimitive
