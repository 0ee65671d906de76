// Sequence and property formals typed sequence and property with defaults, an event formal
// used as a clock, and instances overriding some of them by name.
module r44_sf_top (input logic clk, input logic a, b, c);
  sequence s_pair (sequence first = a ##1 b, untyped gap = 1);
    first ##gap c;
  endsequence
  property p_follow (event ck = posedge clk, sequence s = s_pair(), property rest = ##1 a);
    @(ck) s |-> rest;
  endproperty
  a_default: assert property (p_follow());
  a_named: assert property (p_follow(.s(s_pair(.gap(2))), .rest(strong(##[1:3] b))));
  c_ck: cover property (p_follow(negedge clk, a ##2 b));
endmodule
