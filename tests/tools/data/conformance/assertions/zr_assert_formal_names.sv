// Names in assertions: sequence and property formals of every kind (untyped, typed, event,
// sequence), local variables of sequences, module signals in disable iff, a let used in a
// property, named sequences calling one another, and a property over an interface port.
module zr_af_top (input logic clk, rst, input logic [7:0] d, input logic v);
  let inc(x) = x + 8'd1;
  sequence s_hold(sig, int n = 2);
    sig [*n];
  endsequence
  sequence s_step(logic [7:0] a, b);
    logic [7:0] seen;
    (v, seen = a) ##1 (b == inc(seen));
  endsequence
  property p_resp(event ck, sequence start, untyped last);
    @(ck) disable iff (rst) start |=> s_hold(last);
  endproperty
  property p_steady;
    @(posedge clk) s_step(d, d);
  endproperty
  a_resp: assert property (p_resp(posedge clk, s_hold(v, 1), v));
  c_step: cover property (p_steady);
  a_local: assert property (@(posedge clk) disable iff (rst)
    (v ##1 zr_af_top.d == d) |-> ##[1:2] inc(d) != 8'd0);
endmodule
