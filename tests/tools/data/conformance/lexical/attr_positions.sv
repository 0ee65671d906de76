// Attributes on a module, ports, declarations, operators, statements and instances.
(* lx_top = 1 *)
module lx_attr_pos ((* keep *) input logic a, input logic b, output logic y);
  (* mark = "w", n = 2 *) logic w;
  assign w = a & (* op_attr *) b;
  always_comb begin
    (* full_case, parallel_case *) case ({a, b})
      2'b00: y = 0;
      default: y = w;
    endcase
  end
  (* inst *) lx_attr_leaf u ((* conn *) .i(w));
endmodule
module lx_attr_leaf (input logic i);
endmodule
