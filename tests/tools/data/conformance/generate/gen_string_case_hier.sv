package gx13_pkg;
  typedef struct packed { logic [7:0] a; logic [3:0] b; } rec_t;
  localparam int REC_W = $bits(rec_t);
  function automatic int width_of(int n); return n * 2; endfunction
endpackage
module gx13_leaf #(parameter string MODE = "A", parameter N = 2) (input logic [gx13_pkg::width_of(N)-1:0] d, output logic [gx13_pkg::REC_W-1:0] y);
  case (MODE)
    "A": begin : ga assign y = '0; end
    "B": begin : gb assign y = '1; end
    default: begin : gd assign y = {gx13_pkg::REC_W{d[0]}}; end
  endcase
  for (genvar i = 0; i < N; i++) begin : g
    logic x;
    assign x = d[i];
  end
endmodule
module gx13_top;
  logic [3:0] d;
  logic [11:0] y1, y2;
  gx13_leaf #("B") u1 (.d(d), .y(y1));
  gx13_leaf #(.MODE("C"), .N(2)) u2 (.d(d), .y(y2));
  wire probe = u1.g[0].x | gx13_top.u2.g[1].x;
endmodule
