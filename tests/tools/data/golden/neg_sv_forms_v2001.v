// hdlx2: -m v2001
// SystemVerilog types and forms in Verilog 2000 units.
module neg_sv_types_v2001;
  logic l;
  int i;
  bit b;
  string s;
  initial for (integer j = 0; j < 2; j = j + 1) l = 0;
endmodule : neg_sv_types_v2001
module neg_sv_block_decl_v2001;
  initial begin automatic integer a; end
endmodule
