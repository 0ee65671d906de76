// b in the current-state column of edge rows, an x clock level giving x, and b as an input
// level in a combinational table with x outputs.
primitive nqu_bstate_ff (q, c, d);
  output q; reg q;
  input c, d;
  table
    r 0 : b : 0;
    r 1 : b : 1;
    r x : ? : x;
    f ? : ? : -;
    ? * : ? : -;
    x ? : ? : x;
  endtable
endprimitive
primitive nqu_b_or (y, a, b);
  output y; input a, b;
  table
    0 0 : 0;
    b 1 : 1;
    1 b : 1;
    x 0 : x;
    0 x : x;
  endtable
endprimitive
