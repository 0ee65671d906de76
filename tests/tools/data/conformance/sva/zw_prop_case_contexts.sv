// Property case expressions in every place a property stands: under a clock, after
// disable iff, as operands of not, always, nexttime, s_eventually, accept_on and
// implies, in both branches of a property if, nested in another case item, as the actual
// of a property formal and as the body of a property with formals.
module zw_s1_top(input logic clk, rst, input logic [1:0] m, input logic a, b);
  property p_pick(logic [1:0] k, property q);
    case (k) 2'd0: q; 2'd1: a; default: b; endcase
  endproperty
  a1: assert property (@(posedge clk) disable iff (rst) case (m) 2'd0: a; default: b; endcase);
  a2: assert property (@(posedge clk) not case (m) 2'd3: a and b; endcase);
  a3: assert property (@(posedge clk) always case (m) 2'd1: a |=> b; default: 1'b1; endcase);
  a4: assert property (@(posedge clk) nexttime case (m) 2'd2: a; default: b; endcase);
  a5: assert property (@(posedge clk) s_eventually case (m) 2'd0: a; default: 1'b1; endcase);
  a6: assert property (@(posedge clk) accept_on (rst) case (m) 2'd0: a; default: b; endcase);
  a7: assert property (@(posedge clk) a implies case (m) 2'd0: b; default: 1'b1; endcase);
  a8: assert property (@(posedge clk) if (a) case (m) 2'd0: b; default: 1'b1; endcase
                       else case (m) 2'd1: b; default: a; endcase);
  a9: assert property (@(posedge clk) case (m[0]) 1'b0: case (m[1]) 1'b0: a; default: b; endcase; default: 1'b1; endcase);
  a10: assert property (@(posedge clk) p_pick(m, case (m) 2'd0: a; default: b; endcase));
  c1: cover property (@(posedge clk) case (m) 2'd0: a ##1 b; default: 1'b0; endcase);
endmodule
// The same in an expect statement, a restrict and an assume, a procedural assertion, a
// property of a clocking block and an assertion of a checker.
module zw_s1_kinds(input logic clk, input logic [1:0] m, input logic a, b);
  initial expect (@(posedge clk) case (m) 2'd0: a; default: b; endcase);
  restrict property (@(posedge clk) case (m) 2'd1: a; default: 1'b1; endcase);
  assume property (@(posedge clk) case (m) 2'd2: b; default: 1'b1; endcase);
  always @(posedge clk) assert property (case (m) 2'd0: a; default: 1'b1; endcase);
  clocking cb @(posedge clk);
    property p_in; case (m) 2'd0: a; default: b; endcase endproperty
  endclocking
endmodule
checker zw_s1_chk(logic clk, logic [1:0] m, logic a);
  a_c: assert property (@(posedge clk) case (m) 2'd0: a; default: 1'b1; endcase);
endchecker
