// Token pasting into names and numbers, and stringified arguments with quotes inside.
`define LXP_REG(n, w) logic [w-1:0] r_``n;
`define LXP_NUM(w, v) w``'h``v
`define LXP_SAY(x) $display(`"x = %0d`", x)
`define LXP_QUOTE(x) `"`\`"x`\`"`"
module lx_paste;
  `LXP_REG(a, 8)
  `LXP_REG(b, 4)
  string s;
  initial begin
    r_a = `LXP_NUM(8, 3c);
    r_b = `LXP_NUM(4, f);
    `LXP_SAY(r_a);
    s = `LXP_QUOTE(inner);
  end
endmodule
