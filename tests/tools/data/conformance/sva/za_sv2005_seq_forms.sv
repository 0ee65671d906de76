// mode: sv2005
// Sequence forms of the 2005 edition: the ended method, ranges with $ in delays and
// repetitions, local variables and property formals without types.
module za_sv2005_seq_forms (input logic clk, a, b, c, input logic [3:0] d);
  sequence za_s_req;
    @(posedge clk) a ##[1:3] b;
  endsequence
  sequence za_s_count;
    int n;
    @(posedge clk) (a, n = d) ##1 (b, n = n + 1) [*1:$] ##1 (d == n);
  endsequence
  property za_p_after(x, y);
    @(posedge clk) x |=> y [*0:$] ##1 c;
  endproperty
  assert property (@(posedge clk) za_s_req.ended |-> c);
  assert property (za_p_after(a, b [->1]));
  assert property (@(posedge clk) a |-> b [=1:3] ##1 c);
  cover property (za_s_count);
  initial wait (za_s_req.triggered) $display("request");
endmodule
