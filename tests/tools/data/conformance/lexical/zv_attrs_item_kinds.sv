// Attributes before items of many kinds: nets, variables, parameters, typedefs, functions, tasks,
// instances, generate blocks, always constructs, assigns, statements and operators.
(* top_attr = "m" *)
module zv_aik_sub #(parameter int W = 2) ((* port_a *) input logic [W-1:0] a, output logic y);
  assign y = ^a;
endmodule

module zv_aik_top;
  (* keep *) wire w;
  (* init = 3'd5, mark *) logic [2:0] v;
  (* note = "t" *) typedef logic [1:0] two_t;
  (* lp *) localparam two_t L = 2'd1;
  (* fsm_state *) two_t st;
  (* no_side_effects *) function automatic int f((* arg *) input int x); return x + 1; endfunction
  (* task_attr *) task t; endtask
  (* inst *) zv_aik_sub #(.W(2)) u (.a(st), .y(w));
  (* gen *) if (1) begin : g (* inner *) logic gi; end
  (* comb *) always_comb v = 3'(st) + (* op_attr *) 3'd1;
  (* ca *) assign g.gi = w;
  initial begin
    (* stmt *) st = L;
    (* call *) t();
    st = two_t'(f(1) ? (* cond_attr *) 2 : 1);
    (* unique_case *) case (st) default: ; endcase
  end
endmodule
