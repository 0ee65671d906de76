// defparam into instances inside generate loops and conditional generate blocks, and
// hierarchical references to elements of module instance arrays and their ports.
module zy_hdg_leaf #(parameter V = 0) (input i, output o);
  assign o = i ^ V[0];
endmodule

module zy_hier_defparam_generate;
  wire [3:0] x = 4'b0101;
  wire [3:0] y;
  wire [1:0] z;
  genvar k;
  generate
    for (k = 0; k < 4; k = k + 1) begin : col
      zy_hdg_leaf u (x[k], y[k]);
    end
    if (1) begin : cond
      zy_hdg_leaf c (x[0], z[0]);
    end
  endgenerate
  zy_hdg_leaf arr [1:0] (.i(x[3:2]), .o());
  defparam col[1].u.V = 1;
  defparam col[3].u.V = 1, cond.c.V = 1;
  wire peek_port = arr[1].i;
  wire peek_out = col[2].u.o;
  initial #1 if (y !== 4'b1111 || arr[0].o !== 1'b1) $display("FAILED");
  initial #2 $display("PASSED");
endmodule
