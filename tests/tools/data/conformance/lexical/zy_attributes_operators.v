// Attributes on module items, ports, port connections, operators, function calls, statements
// and case items, with and without values, several in one instance, and nested in expressions.
(* top_level, version = "1.2", width = 8 *)
module zy_attributes_operators((* pad = "north" *) input [7:0] a, (* keep *) input [7:0] b,
                               output [7:0] y, output reg [7:0] q);
  (* fsm_state *) reg [1:0] st;
  (* dont_touch = 1 *) wire [7:0] sum = a + (* carry_chain *) b;
  (* no_side_effects *) function [7:0] mix;
    input [7:0] x;
    mix = x ^ (* xor_tree = 2 *) 8'h5a;
  endfunction
  assign y = mix (* inline *) (sum) & a ? (* mux *) b : a;
  (* full_case, parallel_case *)
  always @* begin
    (* unique_branch *) case (st)
      2'd0: q = a;
      2'd1: q = ~ (* invert *) b;
      default: q = 8'h00;
    endcase
    if (a == b) (* likely *) q = q + 1;
  end
  (* cell_kind = "buffer" *) zy_attributes_leaf (* inst_attr *) u ((* conn *) .i(a[0]), .o());
  initial (* sim_only *) st = 0;
endmodule

module zy_attributes_leaf(input i, output o);
  (* a1 *) (* a2 = 3 *) assign o = i;
endmodule
