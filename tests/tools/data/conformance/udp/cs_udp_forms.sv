// Valid forms, one group of lines each, analysed by every edition from 2017 on.

primitive c29_udp_comb_mux(output o, input s, a, b); table 0 0 ? : 0; 0 1 ? : 1; 1 ? 0 : 0; 1 ? 1 : 1; endtable endprimitive
module c29_udp_comb_m(input s, a, b, output y); c29_udp_comb_mux u(y, s, a, b); endmodule

primitive c29_udp_nonansi_lat(q, en, d); output q; reg q; input en, d; table 1 0 : ? : 0; 1 1 : ? : 1; 0 ? : ? : -; endtable endprimitive
