// Specify paths and timing checks whose terminals are signals of an interface port
// (interface_name.port), beside plain port terminals, with ranges on vector signals.
interface q4_ipt_bus;
  logic a, y;
  logic [3:0] v;
  modport mp (input a, v, output y);
endinterface
module q4_ipt_cell (q4_ipt_bus.mp p, input logic d, output logic q, output logic [3:0] w);
  assign q = d ^ p.a;
  assign p.y = p.a;
  assign w = p.v;
  specify
    (p.a => q) = 1;
    (d => p.y) = 2;
    (p.v[1:0] *> w[3:2]) = (1, 2);
    (p.v[3] => w[0]) = 3;
    $setup(p.a, posedge d, 1);
    $hold(posedge d, p.v[2], 1);
  endspecify
endmodule
module q4_ipt_top;
  q4_ipt_bus b ();
  logic d, q;
  logic [3:0] w;
  q4_ipt_cell c (.p(b), .d, .q, .w);
endmodule
