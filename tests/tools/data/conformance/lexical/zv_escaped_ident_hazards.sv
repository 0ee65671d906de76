// Escaped identifiers holding backslashes, attribute and comment openers, ended by a newline
// as well as by a blank, in a non-ANSI port list, declarations and an expression.
module zv_eih_top (\p\q
, \(*x*) );
  input \p\q
;
  output \(*x*) ;
  wire \//c ;
  wire \/*d*/ ;
  assign \(*x*) = \p\q
 & \//c | \/*d*/ ;
endmodule
