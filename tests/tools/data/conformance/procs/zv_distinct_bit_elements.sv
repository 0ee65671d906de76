// Drivers of distinct bits and elements from separate always_ff and always_comb blocks,
// generate-loop processes writing one element each, and output arguments of one function
// called from two always_comb blocks into different variables.
module zv_dbe_top(input logic clk, input logic [1:0] d);
  logic [1:0] v, c;
  logic [3:0] arr [2];
  always_ff @(posedge clk) v[0] <= d[0];
  always_ff @(posedge clk) v[1] <= d[1];
  always_comb c[0] = d[1];
  always_comb c[1] = d[0];
  genvar g;
  for (g = 0; g < 2; g++) begin : gl
    always_ff @(posedge clk) arr[g] <= {2{d}};
  end
  function automatic void put(output logic [1:0] o, input logic [1:0] i); o = i; endfunction
  logic [1:0] x, y;
  always_comb put(x, d);
  always_comb put(y, ~d);
endmodule
