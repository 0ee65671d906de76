// Generic interface ports: a port of keyword `interface` with and without a modport name,
// bound to instances of two different interfaces, and a generic port passed on to a
// further generic port.
interface zu_gp_bus_a;
  logic [3:0] data;
  logic ready;
  modport src (output data, input ready);
endinterface

interface zu_gp_bus_b;
  logic [3:0] data;
  logic ready;
  logic extra;
  modport src (output data, input ready);
endinterface

module zu_gp_leaf (interface.src s);
  assign s.data = 4'h5;
endmodule

module zu_gp_mid (interface any);
  zu_gp_leaf inner (.s(any));
endmodule

module zu_gp_top;
  zu_gp_bus_a a ();
  zu_gp_bus_b b ();
  zu_gp_mid m0 (.any(a));
  zu_gp_mid m1 (.any(b));
  zu_gp_leaf l2 (.s(b.src));
  initial #1 $display("%h %h", a.data, b.data);
endmodule
