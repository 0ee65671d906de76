// Different bits, members and constant elements of one variable written by separate
// always_ff, always_comb and continuous assignments, which the language allows.
module as_split_drivers (input logic clk, input logic [3:0] d, output logic [3:0] q, output logic [7:0] v);
  typedef struct packed { logic [3:0] a; logic [3:0] b; } s_t;
  s_t s;
  logic [1:0] arr [4];
  always_ff @(posedge clk) q[0] <= d[0];
  always_ff @(posedge clk) q[3:1] <= d[3:1];
  always_comb s.a = d;
  always_comb s.b = ~d;
  assign v[3:0] = s.a;
  always_comb v[7:4] = s.b;
  always_comb arr[0] = d[1:0];
  always_comb arr[1] = d[3:2];
  assign arr[2] = 2'b00;
  for (genvar g = 0; g < 1; g++) begin : gg
    always_comb arr[3] = {d[g], d[g]};
  end
endmodule
