// An interface instance compares only with a virtual-interface handle: against a plain
// variable, another instance or a value it is not an expression.
interface c38_bus_if; logic a; endinterface
module neg_c38_interface_compare;
  c38_bus_if bus ();
  c38_bus_if lanes [2] ();
  logic x;
  int n;
  virtual c38_bus_if vif;
  initial begin
    if (x == bus) $display("x");
    if (lanes[1] != x) $display("x");
    if (bus === lanes[0]) $display("x");
    if (n !== bus && vif == bus) $display("x");
  end
endmodule
