// mode: v95
primitive ol_udp_sym (q, c, a, b);
  output q;
  reg q;
  input c, a, b;
  table
  // c    a b : q : q+
     (01) 1 b : ? : 1;
     (01) 0 b : ? : 0;
     (01) x ? : ? : x;
     f    ? ? : ? : -;
     (x1) 1 1 : 1 : 1;
     (0x) ? ? : 0 : 0;
     (1x) ? ? : ? : x;
     ?    * ? : ? : -;
     ?    ? * : ? : -;
     (x0) 1 0 : ? : -;
     x    ? ? : ? : -;
  endtable
endprimitive
module ol_udp_sym_tb;
  reg c, a, b;
  wire q;
  ol_udp_sym u (q, c, a, b);
  initial begin
    c = 0; a = 1; b = 1;
    #1 c = 1;
    #1 if (q !== 1) $display("FAILED b row");
    $display("PASSED");
  end
endmodule
