// A property case with a list item and a default, an if-else property, intersect, within and
// throughout, first_match, $past with all four arguments and sampled value functions given
// their own clock, a disable iff inside a cover, and a restrict.
module sv_ciso_top (input logic clk, a, b, c, input logic [3:0] d);
  default clocking dck @(posedge clk); endclocking
  property p_case(logic [1:0] sel);
    case (sel)
      2'd0: a |-> b;
      2'd1, 2'd2: b |=> c;
      default: 1;
    endcase
  endproperty
  property p_ifelse; if (a) b |=> c else c |-> ##[0:1] b; endproperty
  property p_seq_ops;
    (a ##1 b) intersect (c [*2]) or (a within (b ##[1:3] c)) or (a throughout (b ##1 c));
  endproperty
  property p_first; first_match(a ##[1:4] b) |=> c; endproperty
  property p_past;
    $past(d, 2, a, @(posedge clk)) == d |-> $rose(a, @(posedge clk)) || $fell(b) || $stable(c) || $changed(d);
  endproperty
  a_case : assert property (p_case(d[1:0]));
  a_if : assert property (p_ifelse);
  a_ops : assert property (p_seq_ops);
  a_fm : assert property (p_first);
  a_past : assert property (p_past);
  c_dis : cover property (disable iff (d[3]) a ##1 b);
  r_ac : restrict property (a |-> !c);
endmodule
