// Ports and arguments against their formals.
typedef struct { int a; int b; } pair_t;
module ac_sub_inout(inout wire [7:0] d);
endmodule
module ac_sub_struct(input pair_t p);
endmodule
module ac_ports;
  logic [7:0] v;
  wire [7:0] n;
  int i;
  ac_sub_inout u_var(.d(v));        // VERI-1566, no VERI-2021
  ac_sub_inout u_net(.d(n));        // silent
  ac_sub_struct u_int(.p(i));       // VERI-1349, then VERI-2021 naming p and u_int
  task automatic t(ref logic [7:0] r);
  endtask
  initial t(n);                     // VERI-1614 "task"
endmodule
