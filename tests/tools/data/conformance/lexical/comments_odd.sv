// Comments between tokens, inside a number's size and base and at the end of directive lines.
module lx_comments_odd /* after name */ (input /* dir */ logic /* type */ a, output logic y);
  localparam int P = 4 /* before ; */;
  // a line comment with /* an unmatched opener
  assign y = /* mid */ a // ends at the newline
    ^ 1'b0;
`define LXC_V 3 // trailing comment not part of the text
  int v = `LXC_V;
endmodule
