`define OL_PAIR(a, b) {a, b}
`define OL_NOTE(s) $display(s)
`define OL_K 5 // a comment after the text
`define OL_BLOCK begin x = 1; /* in the body */ y = 2; end
module ol_lex_mcorner;
  reg [3:0] x, y;
  reg [7:0] z;
  initial begin
    z = `OL_PAIR((x & 4'h0), 4'h3);
    if (z !== 8'h03) $display("FAILED parenthesised argument with no comma split");
    `OL_NOTE("a, b, c");
    if (`OL_K !== 5) $display("FAILED comment after a macro text");
    `OL_BLOCK
    if (x !== 1 || y !== 2) $display("FAILED block macro");
    z = `OL_PAIR(
      4'h1,
      4'h2);
    if (z !== 8'h12) $display("FAILED arguments over lines");
    $display("PASSED");
  end
endmodule
`undef OL_PAIR
`undef OL_NOTE
`undef OL_K
`undef OL_BLOCK
