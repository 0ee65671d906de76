// Data types of nets: 4-state integral types and unpacked aggregates of them; a type name
// that names nothing is reported.
class neg_s35_class; endclass
module neg_s35_net_accepted(input wire logic [3:0] p, inout tri logic q);
  typedef struct packed { logic [1:0] a; } pair_t;
  typedef struct { logic a; logic [3:0] b; } rec_t;
  wire logic [3:0] w;
  wire [3:0] v;
  tri pair_t t;
  wire rec_t r;
  wire logic u [2];
endmodule
module neg_s35_net_int;
  wire int w;
endmodule
module neg_s35_net_string;
  wire string w;
endmodule
module neg_s35_net_class;
  wire neg_s35_class w;
endmodule
module neg_s35_net_unpacked_struct;
  typedef struct { int a; } two_state_t;
  wire two_state_t w;
endmodule
module neg_s35_net_undeclared;
  tri no_such_type_t w;
endmodule
module neg_s35_net_ports(
  input wire int a,
  inout wire bit b,
  output wire real c);
endmodule
