// Escaped identifiers ending in characters that would otherwise end or continue a token, and
// escaped names of plain words, which name the same object as the plain word.
module \lx$odd! (input logic \in( , output logic \out) );
  logic \a;b , \c,d , \e\f , \1x , \`tick , \#x ;
  logic plain;
  assign \a;b = \in( ;
  assign \c,d = \a;b ;
  assign \e\f = \c,d ;
  assign \1x = \e\f ;
  assign \`tick = \1x ;
  assign \#x = \`tick ;
  assign \plain = \#x ;
  assign \out) = plain;
endmodule
