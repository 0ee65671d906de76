// Property case without a default, with several expressions per item, and if-else nested inside case items.
module ze_prop_case (input logic clk, a, b, c, input logic [2:0] op);
  property p_op;
    @(posedge clk) case (op)
      3'd0, 3'd1: a |-> b;
      3'd2: if (a) b ##1 c else if (b) c else 1'b1;
      3'd3: case (a) 1'b1: b; 1'b0: not c; endcase;
      3'd4: strong(a ##[1:3] b);
    endcase
  endproperty
  assert property (p_op);
  assert property (@(posedge clk) if (op[0]) (a implies b) else (b iff c));
endmodule
