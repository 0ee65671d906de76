// Type parameters declared in headers and bodies, defaulted and overridden by name and by
// position.
typedef logic [2:0] tri_t;
module tp #(type T = int, parameter type U = logic [1:0], parameter T V = 0, int N = 2) (input T a, output U y);
  localparam type W = struct packed { logic x; T t; };
  W w;
  assign w = '{x: 1'b0, t: a};
  assign y = U'(w.t + V);
endmodule
module tp_def #(type T = tri_t) (input T a, output T y);
  assign y = ~a;
endmodule
module tp_top (input logic [3:0] a, output logic [1:0] y1, output logic [7:0] y2, output logic [2:0] y3);
  tp #(.T(logic [3:0]), .U(logic [1:0])) u1 (.a(a), .y(y1));
  tp #(logic [3:0], logic [7:0], 4'd1) u2 (a, y2);
  tp_def u3 (a[2:0], y3);
endmodule
