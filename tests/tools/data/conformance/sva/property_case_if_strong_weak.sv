// case and if/else in properties, with a default item, nested if, strong and weak
// sequence properties and a property with an argument selecting the branch.
module sa_prop_case (input logic clk, input logic [1:0] mode, input logic a, b);
  property by_mode(logic [1:0] m);
    case (m)
      2'd0 : a |=> b;
      2'd1, 2'd2 : if (a) strong(b ##1 a) else weak(b [*2]);
      default : if (b) a |-> b;
    endcase
  endproperty
  assert property (@(posedge clk) by_mode(mode));
  assert property (@(posedge clk) if (mode == 0) (if (a) b) else a);
  assert property (@(posedge clk) strong(a ##[1:$] b));
  assert property (@(posedge clk) weak(a ##[1:$] b));
endmodule
