primitive udp_edges_d_ff(q, clk, d, rst);
  output q; reg q; input clk, d, rst;
  initial q = 0;
  table
  // clk d rst : q : q+
     ?   ?  1  : ? : 0;
     (01) 0 0  : ? : 0;
     (01) 1 0  : ? : 1;
     (0?) 1 0  : 1 : 1;
     (?1) 0 0  : 0 : 0;
     n   ?  0  : ? : -;
     ?   *  0  : ? : -;
     ?   ?  (10) : ? : -;
     ?   ?  (?0) : ? : -;
     (x1) 1 0 : 1 : 1;
  endtable
endprimitive
primitive udp_edges_mux (output o, input s, a, b);
  table
    0 0 ? : 0; 0 1 ? : 1; 1 ? 0 : 0; 1 ? 1 : 1; x 0 0 : 0; x 1 1 : 1;
  endtable
endprimitive
module udp_edges_m(input c, d, r, output q, o); udp_edges_d_ff f(q, c, d, r); udp_edges_mux x(o, c, d, r); endmodule
