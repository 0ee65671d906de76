// Comments between every pair of tokens: inside ranges, between a size and its base, inside
// port lists, inside a literal's attribute and after a line continuation of a macro.
module /* a */ lx_cmt_places /* b */ ( /* c */ input /* d */ logic /* e */ [ /* f */ 3 /* g */ : 0 ] a // h
  , output logic y /* i */ );
  `define LX_CMT_M(x) /* in body */ (x) // line comment in a macro body
  logic [3:0] b;
  assign b = 4 /* j */ 'b /* k */ 1010;
  assign y = /**/ a[ /* l */ 0 /* m */ ] /* n */ & `LX_CMT_M(b[1]) /* o */;
  /* multi
     line // with a line comment inside
     comment */
  // block opener inside a line comment /*
  initial begin : /* p */ blk /* q */
    $display("/* not a comment */ // nor this");
  end /* r */ : /* s */ blk
endmodule
