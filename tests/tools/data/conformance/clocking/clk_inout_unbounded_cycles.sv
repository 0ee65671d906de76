// A default clocking named before its block is declared, an inout clockvar sampled and
// driven, unbounded cycle ranges in sequences, events on clockvars, restrict and expect.
module k45q (input logic clk, a, b, rst);
  default clocking cb;
  clocking cb @(posedge clk);
    input a;
    inout b;
  endclocking
  sequence s1; a ##[+] b; endsequence
  sequence s2; a ##[*] b ##[1:$] a; endsequence
  a1: assert property (s1 |-> s2);
  initial begin
    @(cb.a);
    @(cb.b or cb.a);
    cb.b <= 1;
    ##1 cb.b <= ##1 0;
  end
  restrict property (@(posedge clk) !rst);
  a2: assert final (a || !b);
  initial expect (@(posedge clk) a ##1 b) else $error("no");
endmodule
