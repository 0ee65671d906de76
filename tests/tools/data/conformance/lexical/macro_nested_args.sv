// Macro arguments holding commas inside parentheses, braces and brackets, and macros calling macros.
`define LXN_FIRST(a, b) (a)
`define LXN_TWICE(a) `LXN_FIRST(a, a) + `LXN_FIRST((a), 0)
`define LXN_PICK(v, sel) v[sel]
module lx_nested_args;
  int x, y;
  logic [7:0] v;
  initial begin
    x = `LXN_FIRST(f(1, 2), 3);
    y = `LXN_FIRST({x, y}, 0);
    x = `LXN_TWICE(y);
    y = `LXN_PICK(v, 3:0);
    x = `LXN_FIRST("a, b", 1) == "a, b";
  end
  function int f(int p, int q);
    return p + q;
  endfunction
endmodule
