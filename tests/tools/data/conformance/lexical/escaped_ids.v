module \lex$escaped (\a+b , \out[0] );
  input \a+b ;
  output \out[0] ;
  wire \bus.name ;
  assign \out[0] = \a+b ;
  assign \bus.name = \a+b ;
  wire a$b, _u$2;
endmodule
