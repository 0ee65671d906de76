// Sequential primitives whose output starts from several values an initial statement may give
// (1'b0, 1'bx and 1), with level rows before edge rows and the '-' next state.
primitive nqu_ff_i0 (q, clk, d);
  output q; reg q;
  input clk, d;
  initial q = 1'b0;
  table
    (01) 0 : ? : 0;
    (01) 1 : ? : 1;
    (0x) ? : ? : -;
    (?0) ? : ? : -;
    ? (??) : ? : -;
  endtable
endprimitive
primitive nqu_ff_ix (q, clk, d);
  output q; reg q;
  input clk, d;
  initial q = 1'bx;
  table
    r 0 : ? : 0;
    r 1 : ? : 1;
    f ? : ? : -;
    (x1) 1 : 1 : 1;
    ? * : ? : -;
  endtable
endprimitive
primitive nqu_lat_i1 (q, en, d);
  output q; reg q;
  input en, d;
  initial q = 1;
  table
    1 0 : ? : 0;
    1 1 : ? : 1;
    0 ? : ? : -;
  endtable
endprimitive
