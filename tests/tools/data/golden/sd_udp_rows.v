// hdlx2: -m v2001
// UDP tables: rows of plain levels and edges against earlier rows of wider symbols, and
// against each other.
primitive plain_after_wide(output o, input a, b);
  table
    0? : 1 ;
    01 : 0 ;
  endtable
endprimitive
primitive plain_rows_agree(output o, input a, b);
  table
    0? : 1 ;
    01 : 1 ;
    00 : 1 ;
    10 : 0 ;
    11 : 1 ;
    x1 : 0 ;
  endtable
endprimitive
primitive x_after_wide(output o, input a, b);
  table
    x0 : 1 ;
    10 : 0 ;
    ?1 : 0 ;
    x1 : 1 ;
  endtable
endprimitive
primitive plain_edge_after_wide(output reg q, input d, clk);
  table
    1 r : ? : 1 ;
    0 (01) : ? : 0 ;
    1 (01) : ? : 0 ;
  endtable
endprimitive
primitive plain_edges_same_inputs(output reg q, input d, clk);
  table
    0 (01) : ? : 0 ;
    0 (10) : ? : 1 ;
    1 (01) : 0 : 1 ;
    1 (01) : 1 : 1 ;
    0 (01) : ? : 1 ;
  endtable
endprimitive
primitive plain_edges_agree(output reg q, input d, clk);
  table
    0 (01) : ? : 0 ;
    0 (10) : ? : 1 ;
    1 (01) : ? : 1 ;
    1 (10) : ? : - ;
    0 (01) : 1 : 0 ;
  endtable
endprimitive
