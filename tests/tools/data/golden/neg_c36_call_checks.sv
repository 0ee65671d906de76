// Display arguments that name something without a value, a task with an output attached to
// a sequence, subprogram bodies named through something other than an interface port,
// genvars from outside the design element, operator bindings, and checker formals of
// interface type.
genvar outside_g;
interface bus_if; extern task put(input int a); endinterface
module sub_m; endmodule
checker bus_ck(bus_if b, logic x);
endchecker
task automatic fill(output int o); o = 1; endtask
module neg_c36_call_checks(input logic clk, input logic a, bus_if port);
  task show; endtask
  sub_m u();
  int plain, v;
  clocking cb @(posedge clk); endclocking
  initial begin : blk
    $display(show);
    $display("%d %d", u, plain);
    $write(sub_m);
    $display(blk, cb);
  end
  sequence s_fill; (a, fill(v)) ##1 a; endsequence
  assert property (@(posedge clk) s_fill);
  task plain.put(input int x); endtask
  task nobody.put(input int x); endtask
  for (outside_g = 0; outside_g < 2; outside_g++) begin : g_loop end
  typedef struct { int f; } pair_t;
  function pair_t same(pair_t x); return x; endfunction
  bind == function pair_t same(pair_t);
  bind * function pair_t same(pair_t);
endmodule
