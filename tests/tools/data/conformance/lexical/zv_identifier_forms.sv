// Identifiers with dollars and underscores in every position allowed, escaped keywords and
// escaped names equal to simple ones, system-like user names, and names differing in case.
module zv_idf_top;
  logic a$b, _lead, trail_, x$, \module , \wire , Abc, aBC, abc;
  logic \plain ;
  logic [1:0] \[bus] ;
  int \$notsys ;
  initial begin
    plain = 1'b1;
    \plain = ~plain;
    a$b = _lead ^ trail_ ^ x$;
    \module = \wire ;
    Abc = 1; aBC = 0; abc = Abc & aBC;
    \[bus] = {\module , abc};
    \$notsys = 3;
    $display("%b %b %0d", \plain , \[bus] , \$notsys );
  end
endmodule
