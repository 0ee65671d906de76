// An edge of a named event is warned about; a void operand of the type operator is refused.
// Plain waits on events, edges of variables and type() of valued calls are not.
module clean(input logic clk);
  event e;
  int q;
  function int f(); return 1; endfunction
  var type(f()) v;
  var type(q) w;
  always @(e) q = 1;
  always @(posedge clk or e) q = 2;
  initial if (type(v) == type(int)) q = 3;
endmodule
module event_edges(input logic clk);
  event e;
  int q;
  always @(posedge e) q = 1;
  initial @(negedge e or posedge clk) q = 2;
endmodule
module void_operand;
  function void g(); endfunction
  var type(g()) x;
endmodule
