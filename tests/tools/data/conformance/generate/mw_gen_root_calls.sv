// Names into generate blocks from the top and from another module: a variable of a loop
// block through $root, a nested conditional block's variable by the module's name, and
// functions declared in loop blocks called by hierarchical name.
module mw_grc_top;
  for (genvar i = 0; i < 2; i++) begin : g
    logic x;
    function automatic int f(int a); return a + i; endfunction
    if (i == 1) begin : inner
      logic y;
    end
  end
  logic z;
  assign z = $root.mw_grc_top.g[0].x ^ mw_grc_top.g[1].inner.y;
  mw_grc_other o ();
endmodule
module mw_grc_other;
  int r;
  initial r = mw_grc_top.g[1].f(2) + $root.mw_grc_top.g[0].f(1);
  logic w;
  assign w = mw_grc_top.g[1].inner.y;
endmodule

