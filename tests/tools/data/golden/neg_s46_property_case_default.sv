// A case property holds at most one default item, as a case statement does. The first module
// keeps to the rules (one default, items of several values) and stays silent.
module s46_property_case_clean(input logic clk, input logic [1:0] sel, input logic a, input logic b);
  property p_sel;
    case (sel)
      2'd0, 2'd1: a;
      2'd2: b;
      default: a |-> b;
    endcase
  endproperty
  assert property (@(posedge clk) p_sel);
endmodule
module s46_property_case_two_defaults(input logic clk, input logic [1:0] sel, input logic a, input logic b);
  property p_sel;
    case (sel)
      2'd0: a;
      default: b;
      default: a;
    endcase
  endproperty
  assert property (@(posedge clk) p_sel);
endmodule
module s46_property_case_three_defaults_inline(input logic clk, input logic sel, input logic a);
  assert property (@(posedge clk) case (sel) default: a; 1'b1: a; default: a; default: 1'b1; endcase);
endmodule
