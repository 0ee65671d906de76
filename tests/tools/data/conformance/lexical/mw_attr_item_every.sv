// Attributes on each kind of item: a unit, ports, nets and
// variables, continuous assignments, always and initial constructs, instances and gates,
// generate blocks, functions and tasks and their formals, statements of each kind, operators
// and calls inside expressions, and case items.
(* top, version = "1" *)
module mw_attr_child ((* port_attr *) input logic a, (* keep = 1 *) output logic y);
  assign y = a;
endmodule

(* top_unit *)
module mw_attr_item_every #(parameter int N = 2) ((* clk *) input logic clk, input logic [1:0] sel, output logic [3:0] q);
  (* kept *) logic [3:0] r, t;
  (* net_attr *) wire w;
  (* assign_attr *) assign w = sel[0];
  (* child_attr *) mw_attr_child c0 (.a(w), .y());
  (* gate_attr *) and g0 (q[3], w, sel[1]);
  (* gen_attr *) if (N > 1) begin : g
    (* inner *) logic x;
  end
  (* fn_attr *) function automatic logic [3:0] inc((* arg_attr *) input logic [3:0] v);
    return v + (* op_attr *) 1;
  endfunction
  (* task_attr *) task automatic nop;
  endtask
  (* ff *) always_ff @(posedge clk) begin
    (* stmt_if *) if (sel == 2'd0) r <= inc (* call_attr *) (r);
    (* stmt_case, parallel *) case (sel)
      2'd1: (* item_stmt *) r <= r - 1;
      default: r <= r;
    endcase
    (* loop *) for (int i = 0; i < 1; i++) (* body *) r[i] <= ~r[i];
  end
  (* init_attr *) initial (* blk *) begin
    (* call_stmt *) nop();
    (* assign_stmt *) t = sel[0] ? (* cond_attr *) 4'd1 : 4'd2;
  end
  assign q[2:0] = r[2:0] & (* and_attr *) {3{w}};
endmodule
