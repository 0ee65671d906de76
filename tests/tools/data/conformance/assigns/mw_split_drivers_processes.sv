// Drivers split over processes by their longest static prefix: two always_comb blocks each
// writing half of a vector, one always_ff per element of an unpacked array from a generate
// loop, two continuous assignments to the halves of a variable, two always_ff blocks each
// writing one member of a packed struct, and an always_latch.
module mw_split_drivers_processes (input logic clk, en, input logic [7:0] a, output logic [7:0] y, v, l,
                                   output logic [3:0] q [4], output logic [3:0] s_out);
  typedef struct packed { logic [1:0] x, y; } s_t;
  s_t s;
  logic [1:0] halves [2];
  always_comb y[3:0] = a[3:0];
  always_comb y[7:4] = ~a[7:4];
  for (genvar i = 0; i < 4; i++) begin : g
    always_ff @(posedge clk) q[i] <= a[i+3 -: 4];
  end
  assign v[1:0] = a[1:0];
  assign v[7:2] = a[7:2] ^ 6'h2a;
  always_ff @(posedge clk) s.x <= a[1:0];
  always_ff @(posedge clk) s.y <= a[3:2];
  always_comb halves[0] = a[5:4];
  always_comb halves[1] = a[7:6];
  always_latch if (en) l <= a;
  assign s_out = s ^ {halves[1], halves[0]};
endmodule
