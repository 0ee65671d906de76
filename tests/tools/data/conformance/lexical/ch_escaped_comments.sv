module escaped_comments_m;
  logic \esc$name ; wire \a+b = 1'b0;
  initial begin \esc$name = 1'b1; $display("%m %t", $time); end
  /* comment // nested line */ // line /* not block
  logic [7:0] x = 8'b1010_1010 /* inline */ ;
  real r = 1.0e0, r2 = 0.5e1, r3 = 5.0;
endmodule
