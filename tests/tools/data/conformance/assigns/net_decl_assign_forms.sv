// Net declaration assignments with strengths and delays, continuous assignments to variables
// of every SystemVerilog kind (logic, int, struct member, array element), to a net of a
// user type, and to a select of a packed struct.
module as_net_decl_assign (input logic a, b, input logic [7:0] d);
  typedef struct packed { logic [3:0] hi; logic [3:0] lo; } pk_t;
  wire (strong0, pull1) #(1, 2) w1 = a & b;
  wire [7:0] #3 w8 = d;
  tri logic tl = b;
  logic lv;
  int iv;
  pk_t pv;
  int arr [2];
  struct { logic f; int g; } sv;
  assign lv = a;
  assign iv = d;
  assign pv.hi = d[7:4];
  assign pv.lo = d[3:0];
  assign arr[0] = d + 1;
  assign sv.f = b;
endmodule
