// Generic interface ports and arrays of interface instances: a module takes a generic
// interface and an array of a named one, indexes the array in a generate loop, and a
// virtual interface array is filled from the instance array.
interface k45_lane_if (input logic clk);
  logic [3:0] v;
  modport rx (input v, clk);
endinterface

module k45_lane_mux #(parameter int N = 4) (interface sel, k45_lane_if.rx lanes [N], output logic [3:0] y [N]);
  for (genvar i = 0; i < N; i++) begin : g
    assign y[i] = lanes[i].v ^ sel.v;
  end
endmodule

module k45_lane_top;
  logic clk;
  logic [3:0] y [4];
  k45_lane_if lanes [4] (clk);
  k45_lane_if s (clk);
  virtual k45_lane_if vlanes [4];
  k45_lane_mux #(4) mux (.sel(s), .lanes(lanes), .y(y));
  initial begin
    vlanes = lanes;
    foreach (vlanes[i]) vlanes[i].v = 4'(i);
  end
endmodule
