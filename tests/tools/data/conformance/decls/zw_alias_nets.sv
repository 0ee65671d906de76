// alias between whole nets, between a net and slices of others, chains of three, and an
// alias of nets declared in a generate block.
module zw_a1_swap(inout wire [7:0] a, inout wire [7:0] b);
  alias a = {b[3:0], b[7:4]};
endmodule
module zw_a1_top(inout wire [15:0] bus, inout wire [7:0] lo, hi);
  wire [3:0] n1, n2, n3;
  alias n1 = n2 = n3;
  alias bus = {hi, lo};
  wire [7:0] s1, s2;
  zw_a1_swap sw (.a(s1), .b(s2));
  for (genvar i = 0; i < 2; i++) begin : g
    wire [1:0] p, q;
    alias p = q;
  end
endmodule
