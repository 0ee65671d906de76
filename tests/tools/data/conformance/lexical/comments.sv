/* block comment at top
   spans lines // with a line comment inside */
module lex_comments; // trailing
  /* inline */ wire /* mid */ a /**/;
  // comment with `define inside should be ignored
  /* nested /* is not nested */
  wire b;
endmodule
