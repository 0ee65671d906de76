// Lets with defaults, a let built from another let, typed formals with a default, a let
// wrapping a sampled-value function with its clock, and lets declared in a generate loop
// reading the loop variable.
module lt_ndg_top #(parameter int N = 2) (input logic clk, input logic [7:0] a, b, output logic [7:0] y);
  let add(x, z = 1) = x + z;
  let add2(x) = add(add(x));
  let masked(logic [7:0] v, int m = 8'h0F) = v & m;
  let rising(s) = $rose(s, @(posedge clk));
  for (genvar g = 0; g < N; g++) begin : gl
    let sel(v) = v[g];
    assign y[g] = sel(a) ^ sel(b);
  end
  assign y[7:2] = 6'(add2(a) + masked(b) + add(b, 2));
  a_r : assert property (@(posedge clk) rising(a[0]) |-> ##1 add(a[0], 0) == a[0]);
endmodule
