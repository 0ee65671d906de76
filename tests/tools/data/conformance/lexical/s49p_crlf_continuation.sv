// A macro over continued lines with CR LF line ends, used with a list over two lines.
`define S49P_CR(a, b) \
  ((a) + \  
   (b))
module s49p_crlf_macro;
  localparam int P = `S49P_CR(1,
 2);
endmodule
