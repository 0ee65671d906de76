module de_params #(parameter int W = 8, parameter type T = logic [W-1:0], localparam int D = W * 2,
                   parameter real R = 1.5, parameter string S = "abc", parameter P_UNTYPED = 3,
                   parameter [3:0] P_RANGED = 4'h7, parameter signed [7:0] P_S = -1, parameter int ARR [2] = '{1, 2})
  (input T a, output T y);
  localparam LP = W + 1;
  parameter PB = 2;
  localparam logic [D-1:0] MASK = '1;
  localparam type U = int;
  U local_u;
  assign y = a;
endmodule
module de_params_user;
  logic [15:0] x, y, y2;
  de_params #(.W(16)) u1 (.a(x), .y(y));
  de_params #(16, logic [15:0]) u2 (x, y2);
  de_params #(.T(logic [15:0]), .W(16), .S("zz")) u3 (.a(x), .y());
endmodule
