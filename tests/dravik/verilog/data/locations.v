module m;  // comment
  assign s = "ab\
cd";
  wire \esc
 x;
/* block
   comment */ y
endmodule
