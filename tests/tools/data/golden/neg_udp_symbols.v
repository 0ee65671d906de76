// hdlx2: -m v2001
// Symbols a UDP table row may not hold, and a second initial value of its output.
primitive digit_input(output o, input a);
  table
    2 : 1 ;
  endtable
endprimitive
primitive unknown_output(output o, input a);
  table
    0 : ? ;
  endtable
endprimitive
primitive no_change_output(output o, input a);
  table
    0 : - ;
  endtable
endprimitive
primitive edge_in_combinational(output o, input a);
  table
    r : 1 ;
  endtable
endprimitive
primitive initialised_twice(output reg o = 1, input a);
  initial o = 0;
  table
    0 : ? : 1 ;
    1 : ? : 0 ;
  endtable
endprimitive
