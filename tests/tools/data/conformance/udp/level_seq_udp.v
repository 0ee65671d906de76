// A level-sensitive sequential primitive (a latch) with a current-state column and an x-holding entry.
primitive ud_dlatch (q, en, d);
  output q;
  reg q;
  input en, d;
  table
  // en d : q : q+
     1  0 : ? : 0 ;
     1  1 : ? : 1 ;
     0  ? : ? : - ;
     x  0 : 0 : 0 ;
     x  1 : 1 : 1 ;
  endtable
endprimitive
module ud_latch_use (input en, d, output q);
  ud_dlatch l (q, en, d);
endmodule
