// The events of wait_order are values of the scope: a plain name must be declared there
// (no upward search, unlike a task name or the target of ->). The first module orders its
// own events, an event of a class object and one of a package: it stays silent.
package s48_wo_pkg;
  event pe;
endpackage
module s48_wait_order_clean;
  class c;
    event ce;
  endclass
  event a, b;
  c obj = new;
  initial wait_order (a, b, obj.ce, s48_wo_pkg::pe) else $display("order");
endmodule
module s48_wait_order_undeclared;
  event a;
  initial wait_order (a, zz);
endmodule
module s48_wait_order_undeclared_first;
  event b;
  initial wait_order (zz, b) $display("in order");
endmodule
