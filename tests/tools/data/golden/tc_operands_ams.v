// hdlx2: --kernel -m ams
// The analog mode accepts a real operand of the remainder operator, not of a shift.
module tc_operands_ams;
  real r, y;
  initial y = r % 2;
  initial y = r << 1;
endmodule
