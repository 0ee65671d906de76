// mode: v95
module ol_gate_logic;
  reg a, b, c;
  wire y_and, y_nand, y_or, y_nor, y_xor, y_xnor, y_buf1, y_buf2, y_not;
  and   g1 (y_and, a, b, c);
  nand  g2 (y_nand, a, b);
  or    g3 (y_or, a, b);
  nor   g4 (y_nor, a, b);
  xor   g5 (y_xor, a, b, c);
  xnor  g6 (y_xnor, a, b);
  buf   g7 (y_buf1, y_buf2, a);
  not   (y_not, a);
  initial begin
    a = 1; b = 0; c = 1;
    #1;
    if (y_and !== 0 || y_nand !== 1 || y_or !== 1 || y_nor !== 0) $display("FAILED and/or family");
    if (y_xor !== 0 || y_xnor !== 0) $display("FAILED xor family");
    if (y_buf1 !== 1 || y_buf2 !== 1 || y_not !== 0) $display("FAILED buf with two outputs, not");
    $display("PASSED");
  end
endmodule
