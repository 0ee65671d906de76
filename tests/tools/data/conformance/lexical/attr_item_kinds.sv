// Attributes on every kind of item: ports, parameters, nets, variables, instances, generate
// blocks, subprograms, statements, continuous assignments and operators.
(* top, level = 1 *) module lx_attr_items #(parameter int W = 4)
    ((* in_attr = "x" *) input logic [W-1:0] a, (* out_attr *) output logic [W-1:0] y);
  (* net *) wire [W-1:0] w;
  (* var1, var2 = 2 *) logic [W-1:0] r;
  (* cont *) assign w = a + (* add_op *) 1;
  (* fn *) function automatic logic [W-1:0] inv((* arg *) input logic [W-1:0] v);
    return ~v;
  endfunction
  (* tk *) task automatic nop;
  endtask
  (* gen *) if (W > 2) begin : g
    (* inner *) logic z;
  end
  (* alw *) always_comb begin
    (* stmt *) r = inv(w);
    (* call *) nop();
    (* cond *) if (r[0]) (* nested *) r = ~(* unary *) r;
  end
  assign y = inv (* fcall *) (r);
  (* inst *) lx_attr_sink #(.N(W)) u ((* pc *) .d(y));
endmodule
module lx_attr_sink #(parameter int N = 1) (input logic [N-1:0] d);
endmodule
