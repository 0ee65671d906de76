// mode: v95
module \ol_lex_escaped-ports (\in.a , \out$ );
  input \in.a ;
  output \out$ ;
  wire \module ;
  wire \1abc ;
  wire \a\b ;
  wire \{x} ;
  wire \plain ;
  assign \module = \in.a ;
  assign \1abc = \module ;
  assign \a\b = \1abc ;
  assign \{x} = \a\b ;
  assign \plain = \{x} ;
  assign \out$ = plain;
endmodule
module ol_lex_escaped_ports_tb;
  reg a;
  wire y;
  \ol_lex_escaped-ports u (.\in.a (a), .\out$ (y));
  initial begin
    a = 1;
    #1 if (y !== 1) $display("FAILED");
    else $display("PASSED");
  end
endmodule
