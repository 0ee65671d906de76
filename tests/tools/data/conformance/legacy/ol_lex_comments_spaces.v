// mode: v95
module ol_lex_comments ; /* a block comment
spanning lines // with a line comment inside */
  reg	[3:0]	x ; // tabs between tokens
  initial
  begin x = 4'd3 /* inline */ + 4'd1 ;
    if ( x !== 4 ) $display ( "FAILED" ) ;
    else $display("PASSED");
  end
endmodule
