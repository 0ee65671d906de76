// mode: v95
`define OL_SWAP(x, y, t) \
  begin \
    t = x; \
    x = y; \
    y = t; \
  end
`define OL_WIDTH 8
`define OL_CHECK(cond, text) if (!(cond)) $display("FAILED %s", text);
module ol_lex_macro;
  reg [`OL_WIDTH-1:0] p, q, tmp;
  initial begin
    p = 1; q = 2;
    `OL_SWAP(p, q, tmp)
    `OL_CHECK(p == 2 && q == 1, "swap")
    `OL_CHECK(p + q == 3, "sum")
    $display("PASSED");
  end
endmodule
