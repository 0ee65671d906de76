// hdlx2: -m v2001
// UDP tables: row formats and conflicting rows.
primitive comb_conflict(output o, input a);
  table
    0 : 1 ;
    0 : 0 ;
  endtable
endprimitive
primitive overlap_conflict(output o, input a, b);
  table
    01 : 0 ;
    0? : 1 ;
    1? : 1 ;
  endtable
endprimitive
primitive seq_in_comb(output o, input a);
  table
    0 : 1 ;
    r : 0 : 1 ;
  endtable
endprimitive
primitive seq_conflict(output reg q, input d, clk);
  table
    0 r : ? : 0 ;
    0 r : ? : 1 ;
    1 (01) : 0 : 1 ;
    ? f : ? : - ;
    ? (00) : ? : - ;
  endtable
endprimitive
primitive wrong_inputs(output o, input a, b);
  table
    0 : 1 ;
    00 : 0 ;
  endtable
endprimitive
primitive bad_ports(output o, input [1:0] a, inout b);
  reg o;
  table
    0 0 : 1 ;
  endtable
endprimitive
primitive seq_output_not_reg(output q, input d, clk);
  table
    0 r : ? : 0 ;
  endtable
endprimitive
primitive output_not_first(input d, output q);
  table
    0 : 0 ;
  endtable
endprimitive
