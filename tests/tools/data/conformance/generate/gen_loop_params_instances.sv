// Generate loops whose bodies hold parameterised instances using the genvar, localparams
// computed from it, a loop bound from a function, a conditional on the genvar inside the loop,
// and references to the instances of each iteration.
module ge_lp_leaf #(parameter int ID = 0, parameter int W = 1) (input logic [W-1:0] a, output logic [W-1:0] y);
  assign y = a + ID;
endmodule
module ge_loop_params #(parameter int N = 3) (input logic [7:0] a, output logic [7:0] y [N]);
  function automatic int count(int n); return n; endfunction
  for (genvar i = 0; i < count(N); i++) begin : lane
    localparam int W = 8;
    localparam int OFF = i * 2 + 1;
    if (i == 0) begin : first
      ge_lp_leaf #(.ID(OFF), .W(W)) u (.a(a), .y(y[i]));
    end else begin : rest
      ge_lp_leaf #(OFF, W) u (.a(lane[i-1].res), .y(y[i]));
    end
    logic [7:0] res;
    assign res = y[i];
  end
  initial $display("%0d", lane[1].OFF);
endmodule
