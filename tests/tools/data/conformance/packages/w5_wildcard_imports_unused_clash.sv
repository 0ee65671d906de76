// Two wildcard imports declaring the same names: legal while those names are not referenced,
// named through their packages, hidden by local declarations or an explicit import.
package w5_pk1; int x = 1; int only1 = 3; typedef int t; function int f(); return 1; endfunction endpackage
package w5_pk2; int x = 2; int only2 = 4; typedef byte t; function int f(); return 2; endfunction endpackage
module w5_imp_clash;
  import w5_pk1::*;
  import w5_pk2::*;
  int y = only1 + only2;
  int z = w5_pk1::x + w5_pk2::x;
  w5_pk1::t a;
  w5_pk2::t b;
  initial $display(w5_pk1::f(), w5_pk2::f());
endmodule
module w5_imp_local;
  import w5_pk1::*;
  import w5_pk2::*;
  int x = 5;
  int t;
  initial x = t + 1;
endmodule
module w5_imp_explicit;
  import w5_pk1::*;
  import w5_pk2::x;
  initial $display(x);
endmodule
module w5_imp_block;
  import w5_pk1::*;
  initial begin
    import w5_pk2::*;
    $display(only2);
  end
  function automatic int g(); import w5_pk2::f; return f(); endfunction
endmodule
package w5_pk3; import w5_pk1::*; import w5_pk2::*; export w5_pk1::x; int w = w5_pk1::x; endpackage
