// mode: v95
module v95_forms_m(a, b, c);
  input a; input [3:0] b; output c; reg c;
  parameter P = 4, Q = P * 2;
  integer i; time t; real r; realtime rt;
  wire #(1, 2) w1; wire [3:0] #3 w2;
  trireg (large) tr; tri1 t1; wor wo; wand wa; supply0 g; supply1 vcc;
  event e;
  always @(a or b) begin : blk c = a; end
  initial begin i = 0; #1 -> e; @(e) c = 0; end
  task tk; input x; begin end endtask
  function [3:0] fn; input [3:0] x; fn = x; endfunction
  assign (strong0, weak1) w1 = a;
  and #1 (w2[0], a, b[0]);
  nmos n1 (w2[1], a, b[1]);
  defparam sub1.K = 2;
  v95_forms_sub sub1 (.x(a));
endmodule
module v95_forms_sub(x); input x; parameter K = 1; endmodule
