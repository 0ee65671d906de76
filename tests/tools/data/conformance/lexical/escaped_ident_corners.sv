// Escaped identifiers made of operator characters, brackets, a keyword, a backquote and
// digits first, declared and used through ports, hierarchy and ranges.
module \esc+mod (input logic \a+b , output logic \y[0] );
  assign \y[0] = ~\a+b ;
endmodule
module eic_top;
  logic \net-1 , \module , \`tick , \9lives , \{x} ;
  logic [3:0] \bus$ ;
  \esc+mod \inst.0 (.\a+b (\net-1 ), .\y[0] (\module ));
  assign \`tick = \inst.0 .\a+b ;
  assign \9lives = \bus$ [2];
  assign \{x} = |\bus$ [1:0];
endmodule
