// hdlx2: -m v2001
// A loop generate index must be declared as a genvar.
module neg_generate_genvar_v2001;
  for (i = 0; i < 2; i = i + 1) begin : undeclared end
endmodule
