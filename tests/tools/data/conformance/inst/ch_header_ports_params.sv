module header_ports_params_m #(parameter int A = 1, type T = logic [A-1:0], parameter B = A * 2, localparam C = B + 1)
  (input T x, output var logic [C-1:0] y, interface.mp ifp, ref int r, input wire clk = 1'b0);
  assign y = x;
endmodule
interface header_ports_params_gi; logic v; modport mp(input v); endinterface
module header_ports_params_n #(A = 2, B = 3) (x, .y({p, q}), z[1:0]);
  input x; output p, q; input [3:0] z;
  extern module header_ports_params_ext(input a);
endmodule
module header_ports_params_top;
  header_ports_params_gi g(); int ri; logic [2:0] y, y1, y4;
  header_ports_params_m #(.A(2), .T(logic [1:0])) u1(.x(2'b1), .y(y1), .ifp(g.mp), .r(ri), .clk());
  header_ports_params_m #(2) u2(.x, .y, .ifp(g), .r(ri));
  header_ports_params_n u3(1'b1, , );
  wire x = 1'b0;
  header_ports_params_m u4(.*, .y(y4), .ifp(g), .r(ri));
endmodule
