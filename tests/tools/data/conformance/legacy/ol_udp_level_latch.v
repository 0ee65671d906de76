// mode: v95
primitive ol_udp_latch (q, d, en_n, set);
  output q;
  reg q;
  input d, en_n, set;
  table
  // d en_n set : q : q+
     ?  ?    1   : ? : 1;
     0  0    0   : ? : 0;
     1  0    0   : ? : 1;
     ?  1    0   : ? : -;
     0  x    0   : 0 : -;
     1  x    0   : 1 : -;
  endtable
endprimitive
module ol_udp_latch_tb;
  reg en, d;
  wire q;
  ol_udp_latch l (q, d, !en, 1'b0);
  initial begin
    en = 1; d = 1;
    #1 if (q !== 1) $display("FAILED transparent");
    en = 0; d = 0;
    #1 if (q !== 1) $display("FAILED holds when closed");
    $display("PASSED");
  end
endmodule
