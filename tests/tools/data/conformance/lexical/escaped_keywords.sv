// Escaped identifiers spelling keywords, operators and brackets, used across ports and selects.
module \lx.esc$mod (input logic \in[0] , output logic \module );
  logic \a+b , \begin ;
  wire \lx_plain = 1'b0;
  logic [3:0] \bus[3:0] ;
  assign \a+b = \in[0] ;
  assign \begin = ~\a+b ;
  assign \bus[3:0] [2] = \begin ;
  assign \module = \bus[3:0] [2] | \lx_plain ;
endmodule
module lx_esc_top;
  logic x, y;
  \lx.esc$mod u (.\in[0] (x), .\module (y));
endmodule
