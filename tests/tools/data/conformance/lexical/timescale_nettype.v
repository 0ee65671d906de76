`timescale 10ns/1ns
`default_nettype none
module lex_nettype (input wire a, output wire y);
  assign y = a;
endmodule
`default_nettype wire
`timescale 1 ps / 1 fs
module lex_nettype2 (a, y);
  input a;
  output y;
  assign y = ~a;
endmodule
`default_nettype tri
module lex_nettype3;
endmodule
`default_nettype wire
