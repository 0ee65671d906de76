// Names inside generate blocks that reach up: to the enclosing unit's items, to the unit by
// its own name, and to an enclosing block by its label.
module zw_g6_up #(parameter int W = 4) (input logic [W-1:0] a, output logic [W-1:0] y);
  logic [W-1:0] shared;
  assign shared = a;
  for (genvar i = 0; i < W; i++) begin : bitwise
    localparam int POS = i;
    if (i % 2 == 0) begin : even
      assign y[i] = zw_g6_up.shared[i];
      wire mirror = bitwise[POS].even.own;
      logic own;
      assign own = shared[i];
    end else begin : odd
      assign y[i] = ~shared[i];
    end
  end
endmodule
