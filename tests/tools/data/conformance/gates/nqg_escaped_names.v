// Escaped identifiers as the names of a primitive, its ports, a module, its ports and instances
// of a primitive, a gate array and a CMOS switch, and as the terminals of module paths.
primitive \nqg$udp (output \y+ , input \a* , b);
  table 0 ? : 0; 1 0 : 1; 1 1 : x; endtable
endprimitive
module \nqg.esc_top (input \in[0] , b, output \out~ , z, output [0:0] w);
  \nqg$udp \u#1 (\out~ , \in[0] , b);
  nand \g$ [0:0] (w, \in[0] , b);
  cmos #(1:2:3) \c! [0:0] (z, b, \in[0] , b);
  specify
    (\in[0] => \out~ ) = 1;
    (b *> \out~ , z) = 2;
  endspecify
endmodule
