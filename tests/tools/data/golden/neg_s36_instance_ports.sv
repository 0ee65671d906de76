// hdlx2: -m sv2017 --var-usage
// Connections checked against the instantiated unit's ports: too many positional actuals,
// a port connected twice, a name the unit has no port of, an internal name, a port
// expression that is not a plain name, and the same faults under a generate construct,
// which elaboration decides.
module s36_ports_leaf(.p(x), y); input x; input y; endmodule
module s36_ports_repeat(a, a); input a; endmodule
module s36_ports_none; endmodule
module s36_ports_complex(v[1:0], w); input [3:0] v; input w; endmodule
module s36_ports_ansi(input logic a, b, output logic c); wire inner; assign c = a & b; endmodule
module s36_ports_clean;
  logic a, b, c, w1, w2;
  s36_ports_leaf l1(.p(w1), .y(w2));
  s36_ports_leaf l2(w1, w2);
  s36_ports_repeat r1(w1, w2);
  s36_ports_none n1();
  s36_ports_ansi a1(.*);
  s36_ports_ansi a2(.a, .b, .c());
  s36_ports_ansi a3(a, b, w2);
endmodule
module neg_s36_instance_ports;
  logic a, b, c, w1, w2;
  s36_ports_ansi too_many(a, b, c, w1, w2);
  s36_ports_none none_taken(a);
  s36_ports_ansi twice(.a(a), .b(b), .a(w1), .c());
  s36_ports_repeat twice_named(.a(w1), .a(w2));
  s36_ports_ansi unknown(.a(a), .b(b), .d(c), .c());
  s36_ports_ansi internal(.a(a), .b(b), .inner(w1), .c());
  s36_ports_complex complex(.v(w1), .w(w2));
  if (1) begin : g
    s36_ports_ansi gen_unknown(.a(a), .b(b), .d(c), .c());
    s36_ports_ansi gen_twice(.a(a), .b(b), .b(w1), .c());
  end
endmodule
