// A primitive instance whose delay is a time literal.
primitive uitd_buf (y, a);
  output y;
  input a;
  table
    0 : 0;
    1 : 1;
  endtable
endprimitive
module uitd_top (input logic a, output wire y);
  uitd_buf #1ns u (y, a);
endmodule
