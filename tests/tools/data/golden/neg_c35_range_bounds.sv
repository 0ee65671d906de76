// Ranges whose bounds are not constant: declarations, part-selects of vectors and of memory
// elements, targets of continuous assignments; each one is reported.
module neg_c35_range_bounds(input logic [7:0] a, input logic [2:0] i, output logic [7:0] y);
  int k;
  logic [7:0] m [4];
  logic [7:0] z;
  logic [k:0] decl_var;
  assign y[i:0] = a[7:0];
  assign z = a[i:0];
  always_comb begin
    z = a[k:0];
    z = m[1][k+1:k];
    z = a[3:k];
  end
endmodule
