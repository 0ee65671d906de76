// Macro arguments holding commas inside brackets, braces and strings, empty arguments in any
// place, defaults that are strings or expressions, and a macro used as another's argument.
`define LXN_PAIR(a, b = "d,e", c = (1, 2)) {a, b}
`define LXN_SUM3(x, y, z) ((x) + (y) + (z))
`define LXN_ID(v) v
`define LXN_WRAP(v) `LXN_ID(`LXN_ID(v))
`define LXN_NOARGS(unused) 5
`define LXN_KW(x) x``_kw
module lx_macro_nesting;
  int a [3];
  int x, lxn_kw;
  string s;
  initial begin
    x = `LXN_SUM3(a[0], {a[1]}[0], 3);
    x = `LXN_SUM3(f(1, 2), {4'd4, 4'd5} == 0 ? 1 : 2, "a,b" == "" ? 0 : 1);
    s = `LXN_PAIR("p", );
    s = `LXN_PAIR("p");
    x = `LXN_WRAP(`LXN_SUM3(1, 2, 3));
    x = `LXN_NOARGS();
    `LXN_KW(lxn) = `LXN_ID( 7 );
  end
  function int f(int p, int q);
    return p - q;
  endfunction
endmodule
