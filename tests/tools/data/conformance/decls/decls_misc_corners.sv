// Declaration corners: a parameter in a generate block, a specparam as a delay, defparam
// into a generate block, vector nets with delays and strengths on declaration
// assignments, bounded queues, and time and real typed parameters.
module dmc_leaf #(parameter int P = 1) (output logic [3:0] o);
  assign o = P;
endmodule
module dmc_top (input logic a, output logic [3:0] y0, y1);
  specparam tPD = 2;
  parameter time T = 10ns;
  localparam real R = 1.0e-9;
  wire [7:0] #3 wv = {8{a}};
  wire (weak0, weak1) #(2) ws = a;
  tri (pull0, pull1) [1:0] #(1, 2, 3) tp = {a, a};
  int bq [$:10];
  for (genvar i = 0; i < 2; i++) begin : g
    parameter int LOCAL = i * 2;
    dmc_leaf #(LOCAL) u (.o());
  end
  defparam g[1].u.P = 5;
  dmc_leaf d0 (.o(y0));
  assign #tPD y1 = y0;
  initial begin
    bq.push_back(1);
    #T $display("%0d %f %b %b", bq.size(), R, ws, tp);
  end
endmodule
