// Property formals of property and sequence type used under temporal operators, in if/case
// branches, under disable iff, and property instances with named and positional actuals mixed.
module za_prop_formals_property_kind (input logic clk, rst, a, b, input logic [1:0] sel);
  default clocking @(posedge clk); endclocking
  property za_p_guard(property body, logic en = 1'b1);
    disable iff (rst) en |-> body;
  endproperty
  property za_p_pick(property p1, property p2, sequence s);
    case (sel)
      2'b00: p1;
      2'b01: p2;
      default: s |=> (p1 and p2);
    endcase
  endproperty
  property za_p_when(property p, bit c);
    if (c) nexttime p else always p;
  endproperty
  assert property (za_p_guard(a |=> b));
  assert property (za_p_guard(s_eventually b, a));
  assert property (za_p_pick(a |-> b, b until a, a ##1 b));
  assert property (za_p_pick(.p1(not a), .p2(a or b), .s(b [*2])));
  assert property (za_p_when(a |-> b, 1'b1));
  assert property (za_p_guard(za_p_when(b, sel[0]), .en(sel[1])));
endmodule
