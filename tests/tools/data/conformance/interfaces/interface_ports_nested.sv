interface if_inner;
  logic a;
endinterface
interface if_outer (input logic clk);
  if_inner inner ();
  logic b;
  assign b = inner.a;
endinterface
module if_nested_top;
  logic clk;
  if_outer o (clk);
  assign o.inner.a = clk;
endmodule
