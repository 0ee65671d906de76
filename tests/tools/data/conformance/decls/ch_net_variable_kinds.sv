module net_variable_kinds_m;
  wire logic signed [3:0] ws;
  var bit [3:0] vb = 4'h3;
  logic [3:0] arr [0:3] = '{default: '0};
  const logic [3:0] CL = 4'h5;
  static int si; net_variable_kinds_automatic_test u();
  typedef int arr_t [3];
  arr_t av = '{1, 2, 3};
  parameter type PT = logic [3:0];
  PT pv;
  localparam string LS = "abc";
  localparam real LR = 2.5;
  parameter logic [7:0] PA [2] = '{8'h1, 8'h2};
  specparam SP = 3;
  genvar gv;
  wire [3:0] #(1) dw;
  nettype real rnet_t;
  wire w1, w2 = 1'b1, w3;
  initial $display($typename(pv), PA[0], LS.len());
endmodule
module net_variable_kinds_automatic_test; initial begin automatic int a = 1; static int b; b = a; end endmodule
