module gn_tree #(parameter int W = 8) (input logic [W-1:0] d, output logic y);
  if (W == 1) begin : leaf
    assign y = d[0];
  end else begin : node
    logic l, r;
    gn_tree #(.W(W / 2)) lo (.d(d[W/2-1:0]), .y(l));
    gn_tree #(.W(W - W / 2)) hi (.d(d[W-1:W/2]), .y(r));
    assign y = l ^ r;
  end
endmodule
module gn_tree_top (input logic [7:0] d, output logic y);
  gn_tree #(8) t (.d(d), .y(y));
endmodule
