// Attributes as written on units, on declarations of one and several names, with a value and
// without, on an instance, on case statements, on a binary operator, on a call and after the
// question mark of a condition.
(* optimize_power *)
module mw_ae_power0 (input logic a, output logic y); assign y = a; endmodule
(* optimize_power=1 *)
module mw_ae_power1 (input logic a, output logic y); assign y = a; endmodule
module mw_attribute_examples (input logic [1:0] sel, input logic b, c, d, output logic a, e);
  (* fsm_state *) logic [7:0] state1;
  (* fsm_state=1 *) logic [3:0] state2, state3;
  (* first, second = 2 *) logic w;
  function logic add(logic x, y); return x ^ y; endfunction
  (* optimize_power=0 *) mw_ae_power0 synth1 (.a(b), .y(e));
  always_comb begin
    (* full_case, parallel_case *)
    case (sel)
      2'd0: a = b + (* mode = "cla" *) c;
      2'd1: a = add (* mode = "cla" *) (b, c);
      default: a = b ? (* no_glitch *) c : d;
    endcase
    (* full_case=1 *) case (sel) default: ; endcase
  end
endmodule

