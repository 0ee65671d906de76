primitive udp_tables_comb(output o, input a, b, c);
  table
    0 ? ? : 0;
    1 0 ? : 1;
    1 1 x : x;
    x 0 0 : 0;
  endtable
endprimitive
primitive udp_tables_seq(output reg q, input clk, d);
  initial q = 1'b0;
  table
    r 0 : ? : 0;
    r 1 : ? : 1;
    (10) ? : ? : -;
    ? * : ? : -;
    (?0) ? : ? : -;
    f ? : ? : -;
  endtable
endprimitive
primitive udp_tables_lat(q, en, d); output q; reg q; input en, d;
  table 1 0 : ? : 0; 1 1 : ? : 1; 0 ? : ? : -; endtable
endprimitive
module udp_tables_m(input a, b, c, output o, q); udp_tables_comb g1(o, a, b, c); udp_tables_seq #1 g2(q, a, b); endmodule
