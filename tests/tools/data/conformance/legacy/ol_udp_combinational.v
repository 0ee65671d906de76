// mode: v95
// Exactly one of three inputs high.
primitive ol_udp_onehot3 (y, a, b, c);
  output y;
  input a, b, c;
  table
  // a b c : y
     1 0 0 : 1;
     0 1 0 : 1;
     0 0 1 : 1;
     0 0 0 : 0;
     1 1 ? : 0;
     1 ? 1 : 0;
     ? 1 1 : 0;
  endtable
endprimitive
// The first of two requests wins; an unknown first request leaves the grant unknown unless the
// second agrees.
primitive ol_udp_prio (g, r0, r1);
  output g;
  input r0, r1;
  table
    1 ? : 1;
    0 1 : 0;
    0 0 : 0;
    x 0 : x;
  endtable
endprimitive
module ol_udp_comb_tb;
  reg a, b, c;
  wire y, g;
  ol_udp_onehot3 u1 (y, a, b, c);
  ol_udp_prio #1 u2 (g, a, b);
  initial begin
    a = 0; b = 1; c = 0;
    #2 if (y !== 1 || g !== 0) $display("FAILED one high");
    a = 1;
    #2 if (y !== 0 || g !== 1) $display("FAILED two high");
    a = 1'bx; b = 0; c = 0;
    #2 if (y !== 1'bx) $display("FAILED no entry gives x");
    if (g !== 1'bx) $display("FAILED unknown first request");
    $display("PASSED");
  end
endmodule
