// Modport expressions: ports named apart from their signals, part selects, concatenations
// and struct members, used through the modport by a module and by a virtual interface.
interface k45_mx_if;
  typedef struct packed { logic [3:0] hi; logic [3:0] lo; } pair_t;
  logic [15:0] word;
  pair_t pair;
  logic a, b;
  modport lanes (input .low(word[7:0]), input .high(word[15:8]), output .both({a, b}));
  modport parts (input .h(pair.hi), output .l(pair.lo));
endinterface

module k45_mx_user (k45_mx_if.lanes p, output logic [7:0] sum);
  assign sum = p.low + p.high;
  assign p.both = 2'b10;
endmodule

module k45_mx_top;
  k45_mx_if mx ();
  logic [7:0] s;
  virtual k45_mx_if.parts vp;
  k45_mx_user u (.p(mx.lanes), .sum(s));
  initial begin
    vp = mx;
    vp.l = vp.h;
  end
endmodule
