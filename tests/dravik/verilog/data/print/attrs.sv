// Attributes on items, statements and expressions, with and without values: those that
// print as pragma comments read back to the same node, the others print in the group.
module attr_sub(input a, output b);
  assign b = a;
endmodule
(* top *) module attrs (input clk, (* mark *) input a, input c, output y, output z, output logic q);
  (* keep *) wire w1;
  (* keep *) wire w3 = a;
  (* keep, dont_touch = "yes" *) reg r;
  (* inst *) attr_sub u1 (.a(a), .b(w1));
  attr_sub u2 ((* conn *) .a(a), .b());
  (* gate *) and g1 (w3, a, c);
  (* ca *) assign y = a + (* op *) c;
  assign z = w1;
  (* fsm_state *) reg [1:0] st;
  (* alw *) always @* begin
    (* seq *) begin
      (* cs *) case (a) 1'b0: r = 0; default: r = 1; endcase
    end
    (* ifs *) if (a) r = 1;
    (* asg *) r = 0;
  end
  (* ff *) always_ff @(posedge clk) q <= a;
  (* ini *) initial st = 0;
  (* gen *) generate if (1) begin : gb wire gw; end endgenerate
  (* fun *) function automatic int f(input int x); return x; endfunction
  (* tsk *) task t; st = 1; endtask
  (* par *) parameter P = 1;
  initial begin
    (* call *) t;
    (* loop *) for (int k = 0; k < 2; k++) st = 1;
    (* rep *) repeat (2) st = 0;
    (* ev *) @(posedge clk) st = 0;
    (* dl *) #1 st = 1;
    (* nb *) st <= 0;
    (* sys *) $display("x");
  end
endmodule
