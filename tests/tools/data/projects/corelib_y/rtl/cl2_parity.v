// Parity tree from XOR cells.
module cl2_parity #(parameter W = 8) (input [W-1:0] v, output p);
  wire [W:0] chain;
  assign chain[0] = 1'b0;
  genvar i;
  generate
    for (i = 0; i < W; i = i + 1) begin : g_x
      VX_XOR2 u_x (.A(chain[i]), .B(v[i]), .Y(chain[i+1]));
    end
  endgenerate
  assign p = chain[W];
endmodule
