// A recursive tree of adders: it instantiates only itself, so it is still a top.
module ut_tree #(parameter int N = 4) (input ut_byte_t v [N], output ut_byte_t s);
  if (N == 1) begin : g_leaf
    assign s = v[0];
  end else begin : g_node
    ut_byte_t lo, hi;
    ut_tree #(.N(N / 2)) u_lo (.v(v[0:N/2-1]), .s(lo));
    ut_tree #(.N(N - N / 2)) u_hi (.v(v[N/2:N-1]), .s(hi));
    assign s = lo + hi;
  end
endmodule
