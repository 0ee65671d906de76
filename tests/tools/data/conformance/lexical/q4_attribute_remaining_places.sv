// Attribute instances in the remaining places that take one: checker body items, operands
// of module-path expressions, old-style task and function formals, a sequence inside a
// clocking block, named and positional checker connections, and block declarations.
checker q4_apr_chk (logic c, logic v);
  (* body = 1 *) logic seen = 1'b0;
  (* assn = 1 *) a_v: assert property (@(posedge c) v);
endchecker
module q4_apr_top (input logic clk, a, b, output logic y);
  assign y = a;
  specify
    if (~ (* mp = 1 *) b) (a => y) = 1;
    if (a & (* mp2 = 1 *) b) (b => y) = 2;
  endspecify
  task automatic t;
    (* dir = 1 *) input int x;
    (* out = 1 *) output int z;
    z = x;
  endtask
  function automatic int f;
    (* fin = 1 *) input int x;
    return x;
  endfunction
  clocking cb @(posedge clk);
    input a;
    (* cs = 1 *) sequence s1; a ##1 a; endsequence
  endclocking
  q4_apr_chk c0 ((* conn = 1 *) .c(clk), (* conn2 = 1 *) .v(a));
  q4_apr_chk c1 ((* p1 = 1 *) clk, (* p2 = 1 *) b);
  initial begin
    (* blk = 1 *) int k;
    (* blk2 = 1 *) logic [1:0] j = 2'b01;
    t(1, k);
    k = f(k);
  end
endmodule
