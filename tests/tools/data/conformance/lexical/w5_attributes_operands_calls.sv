// Attributes on a unit, ports, declarations, statements, binary and conditional operators,
// instances, subprogram arguments and calls.
(* keep *) module w5_attr_top ((* p *) input logic a, output logic y);
  (* keep *) logic w;
  (* keep = 1, dont_touch = "true" *) wire w2;
  (* full_case, parallel_case *)
  always_comb begin
    (* x *) case (a) 1'b0: w = 0; default: w = 1; endcase
  end
  assign y = w & (* op2 *) a;
  assign w2 = a ? (* q *) 1'b1 : 1'b0;
  (* inst *) w5_attr_sub u0 (.a(a));
  initial (* stmt *) begin end
  function int f1((* arg *) int x); return x + (* c *) 1; endfunction
  int y2;
  always_comb y2 = f1 (* call *) (3);
endmodule
module w5_attr_sub(input logic a); endmodule
