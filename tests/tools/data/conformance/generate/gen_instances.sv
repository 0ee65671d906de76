module gn_cell (input logic a, output logic y);
  assign y = a;
endmodule
module gn_chain #(parameter int N = 4) (input logic a, output logic y);
  logic [N:0] c;
  assign c[0] = a;
  for (genvar i = 0; i < N; i++) begin : stage
    gn_cell u (.a(c[i]), .y(c[i+1]));
  end
  assign y = c[N];
  if (N > 1) begin : extra
    gn_cell u_extra (.a(a), .y());
  end
endmodule
module gn_chain_top;
  logic a, y, y2;
  gn_chain #(.N(3)) ch (a, y);
  gn_chain #(1) ch1 (a, y2);
endmodule
