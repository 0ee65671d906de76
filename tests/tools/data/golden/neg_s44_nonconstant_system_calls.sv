// A parameter value is known before the design runs: a system function whose value only the
// running design gives ($time, the random generators, a query of a variable) cannot set it.
// Constant calls, calls on constants and calls in the body of a let stay accepted.
module nc_clean #(parameter int N = 16);
  localparam int W = $clog2(N);
  localparam int B = $bits(logic [W:0]);
  localparam int C = $countones(N) + $signed(4'sb1000);
  localparam real R = $itor(N) + $sqrt(4.0);
  let up(int n) = $clog2(n);
  localparam int U = up(N);
  logic [W-1:0] v;
endmodule

module nc_time; localparam int P = $time; endmodule
module nc_realtime; localparam real P = $realtime; endmodule
module nc_urandom; localparam int P = $urandom; endmodule
module nc_random_range; localparam int P = $urandom_range(1, 4); endmodule
module nc_variable_arg; int v; localparam int P = $countones(v); endmodule
