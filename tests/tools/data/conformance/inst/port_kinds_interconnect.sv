// Ports declared with interconnect, of a user net type, of a var and of a real, connected to matching nets.
package in_pk_nt;
  nettype real vnet;
endpackage
module in_pk_leaf (input interconnect [1:0] ic, input in_pk_nt::vnet volt, output var int cnt, input real r);
  assign cnt = r > 0.0;
endmodule
module in_pk_top;
  interconnect [1:0] bus;
  in_pk_nt::vnet v;
  int c;
  in_pk_leaf u (.ic(bus), .volt(v), .cnt(c), .r(1.5));
endmodule
