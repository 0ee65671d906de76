module sv_seq_args_ops (input logic clk);
  logic [7:0] data;
  logic v;
  sequence s_data(x); ##1 data == x; endsequence
  property p_hold(sig, int n); @(posedge clk) $rose(sig) |-> sig [*n]; endproperty
  a1: assert property (p_hold(v, 3));
  a2: assert property (@(posedge clk) v |-> s_data(8'h1));
  a3: assert property (@(posedge clk) v |-> ##1 $stable(data) [*2]);
  a4: assert property (@(posedge clk) $past(v, 1, 1'b1, @(posedge clk)) |-> 1);
  a5: assert property (@(posedge clk) v [*1:$] ##1 !v);
  a6: assert property (@(posedge clk) ##[+] v);
  a7: assert property (@(posedge clk) ##[*] v);
  a8: assert property (@(posedge clk) strong(v ##1 v));
  a9: assert property (@(posedge clk) weak(v ##[1:$] !v));
endmodule
