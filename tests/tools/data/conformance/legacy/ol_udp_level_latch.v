// mode: v95
primitive ol_udp_latch (q, en, d);
  output q;
  reg q;
  input en, d;
  table
  // en d : q : q+
     1  0 : ? : 0;
     1  1 : ? : 1;
     0  ? : ? : -;
     x  0 : 0 : -;
     x  1 : 1 : -;
  endtable
endprimitive
module ol_udp_latch_tb;
  reg en, d;
  wire q;
  ol_udp_latch l (q, en, d);
  initial begin
    en = 1; d = 1;
    #1 if (q !== 1) $display("FAILED transparent");
    en = 0; d = 0;
    #1 if (q !== 1) $display("FAILED holds when closed");
    $display("PASSED");
  end
endmodule
