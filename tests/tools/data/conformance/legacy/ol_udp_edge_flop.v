// mode: v95
primitive ol_udp_dff (q, clk, d, rst);
  output q;
  reg q;
  input clk, d, rst;
  initial q = 1'b0;
  table
  // clk  d  rst : q : q+
     ?    ?  1   : ? : 0;
     (01) 0  0   : ? : 0;
     r    1  0   : ? : 1;
     (0?) 1  0   : 1 : 1;
     (?0) ?  0   : ? : -;
     (1x) ?  0   : ? : -;
     ?    *  0   : ? : -;
     ?    ?  (?0): ? : -;
  endtable
endprimitive
primitive ol_udp_toggle (q, t);
  output q;
  reg q;
  input t;
  initial q = 0;
  table
    p : 0 : 1;
    p : 1 : 0;
    n : ? : -;
    (x0) : ? : -;
  endtable
endprimitive
module ol_udp_edge_tb;
  reg clk, d, rst;
  wire q, tq;
  ol_udp_dff f (q, clk, d, rst);
  ol_udp_toggle t (tq, clk);
  initial begin
    clk = 0; d = 1; rst = 0;
    #1 if (q !== 0) $display("FAILED initial value");
    clk = 1;
    #1 if (q !== 1 || tq !== 1) $display("FAILED rising edge");
    clk = 0; d = 0;
    #1 if (q !== 1) $display("FAILED falling edge holds");
    rst = 1;
    #1 if (q !== 0) $display("FAILED reset");
    $display("PASSED");
  end
endmodule
