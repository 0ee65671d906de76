// End labels on every block kind of clocking, checkers, programs and interfaces: clocking
// blocks, sequences, properties, covergroups, tasks and functions.
interface k45lb_if (input logic clk);
  logic a;
  clocking cb @(posedge clk);
    input a;
  endclocking : cb
  modport mp (clocking cb);
endinterface : k45lb_if
checker k45lb_ck (logic x);
  sequence s; x ##1 x; endsequence : s
  property p; @(posedge x) s; endproperty : p
  a_p: assert property (p);
endchecker : k45lb_ck
program k45lb_prog (k45lb_if.mp m);
  covergroup cg @(m.cb);
    coverpoint m.cb.a;
  endgroup : cg
  cg c = new;
  task automatic t(); @(m.cb); endtask : t
  function automatic int f(); return 0; endfunction : f
  initial t();
endprogram : k45lb_prog
