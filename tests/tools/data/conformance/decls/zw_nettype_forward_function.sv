// A nettype whose resolution function is declared further down the module, a nettype of a
// typedef declared in the same module, and nets of it in a generate block and as a port
// of a nested module.
module zw_n5_top;
  typedef struct { real v; int n; } acc_t;
  nettype acc_t acc_net with merge;
  nettype real sum_net with add_all;
  function automatic acc_t merge(input acc_t d []);
    merge = '{v: 0.0, n: 0};
    foreach (d[i]) begin
      merge.v += d[i].v;
      merge.n += d[i].n;
    end
  endfunction
  function automatic real add_all(input real d []);
    add_all = 0.0;
    foreach (d[i]) add_all += d[i];
  endfunction
  acc_net a;
  assign a = '{v: 1.0, n: 1};
  for (genvar i = 0; i < 2; i++) begin : g
    sum_net s;
    assign s = real'(i);
  end
endmodule
