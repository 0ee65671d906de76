// Attributes on every kind of item: ports, declarations, instances, continuous
// assignments, processes, statements, operators, case items, functions and generate
// constructs, with values of several kinds.
(* top_note = "file" *)
module aei_sub ((* pin = 1 *) input logic a, (* pin = 2 *) output logic y);
  assign y = a;
endmodule
(* keep_hierarchy, weight = 3.5, tag = 4'b1010 *)
module aei_top ((* clock *) input logic clk, input logic [1:0] sel, output logic q);
  (* mem_style = "block" *) logic [7:0] mem [4];
  (* fsm_state *) logic [1:0] st;
  (* dont_touch = "true" *) aei_sub u0 (.a(clk), .y());
  (* async *) assign q = st[0] & (* cheap *) st[1];
  (* comb *) always_comb begin
    (* parallel_case *) case (sel)
      2'd0: (* first *) st = 2'd1;
      2'd1: (* inner *) st = 2'd2;
      default: st = 2'd0;
    endcase
  end
  (* no_side_effects *) function automatic logic inv((* arg *) input logic v);
    return ~v;
  endfunction
  (* gen_note *) if (1) begin : g_attr
    (* local_net *) wire w = inv(clk);
  end
  (* proc *) initial (* stmt *) mem[0] = 8'h1;
endmodule
