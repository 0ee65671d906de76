// mode: v95
primitive ol_udp_mux (y, s, a, b);
  output y;
  input s, a, b;
  table
  // s a b : y
     0 0 ? : 0;
     0 1 ? : 1;
     1 ? 0 : 0;
     1 ? 1 : 1;
     x 0 0 : 0;
     x 1 1 : 1;
  endtable
endprimitive
primitive ol_udp_maj (y, a, b, c);
  output y;
  input a, b, c;
  table
    1 1 ? : 1;
    1 ? 1 : 1;
    ? 1 1 : 1;
    0 0 ? : 0;
    0 ? 0 : 0;
    ? 0 0 : 0;
  endtable
endprimitive
module ol_udp_comb_tb;
  reg s, a, b;
  wire y, m;
  ol_udp_mux u1 (y, s, a, b);
  ol_udp_maj #1 u2 (m, s, a, b);
  initial begin
    s = 0; a = 1; b = 0;
    #2 if (y !== 1 || m !== 0) $display("FAILED select a");
    s = 1;
    #2 if (y !== 0 || m !== 1) $display("FAILED select b");
    s = 1'bx; a = 0; b = 0;
    #2 if (y !== 0) $display("FAILED unknown select with equal inputs");
    a = 1;
    #2 if (y !== 1'bx) $display("FAILED no entry gives x");
    $display("PASSED");
  end
endmodule
