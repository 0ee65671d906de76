// defparam into instances of an array, into a nested instance through a generate block, and
// of several parameters in one statement.
module in_dpa_leaf;
  parameter W = 1;
  parameter D = 0;
  reg [W-1:0] r;
endmodule
module in_dpa_mid;
  in_dpa_leaf inner ();
endmodule
module in_dpa_top;
  in_dpa_leaf arr [0:2] ();
  in_dpa_mid m ();
  generate
    genvar g;
    for (g = 0; g < 2; g = g + 1) begin : gen
      in_dpa_leaf leaf ();
    end
  endgenerate
  defparam arr[0].W = 4, arr[2].D = 3;
  defparam m.inner.W = 8;
  defparam gen[1].leaf.W = 2, gen[0].leaf.D = 1;
endmodule
