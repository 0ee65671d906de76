// Identifiers of every kind: names with dollar signs and leading underscores, escaped names
// of keywords, of operator characters and of dots used as declarations, ports, instances,
// hierarchical path parts and generate labels, an escaped plain name that equals a simple
// one, and string literals with every escape sequence.
module \q4_idk.leaf  (input logic \in+1 , output logic \out[0] );
  assign \out[0]  = ~\in+1 ;
endmodule
module q4_idk_top;
  logic a$b, _c, d$, \module , \wire$x , \q4_plain ;
  logic [1:0] \bus.v ;
  string s;
  \q4_idk.leaf  \u.0  (.\in+1 (a$b), .\out[0] (_c));
  for (genvar i = 0; i < 2; i++) begin : \gen.blk
    logic w;
  end
  initial begin
    d$ = \module  ^ \wire$x ;
    q4_plain = \bus.v [1];
    \gen.blk [0].w = \u.0 .\out[0] ;
    s = "tab\tnl\nbs\\ q\" vt\v ff\f bell\a oct\101\7 hex\x41\x7";
    s = "continued \
line";
  end
endmodule
