// An if-else-if generate chain with the same block name on every branch, and one branch empty.
module gn_if_chain #(parameter int W = 8) (input logic [W-1:0] d, output logic p);
  if (W == 1) begin : sel
    assign p = d[0];
  end else if (W < 8) begin : sel
    assign p = ^d;
  end else if (W > 64) begin : sel
  end else begin : sel
    assign p = ~^d;
  end
endmodule
