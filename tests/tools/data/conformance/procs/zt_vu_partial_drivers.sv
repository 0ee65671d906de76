// Variables driven in parts by different continuous assignments and processes: bits and
// slices of a packed vector, members of a struct, elements of an unpacked array, and
// elements written by generate loops.
module zt_vu_partial_drivers #(parameter int N = 4) (input logic clk, input logic [N-1:0] d, output logic [7:0] v);
  typedef struct { logic a; logic [3:0] b; } pair_t;
  pair_t p;
  logic [N-1:0] regs [2];
  logic [N-1:0] lanes;
  logic [3:0] mixed;
  assign v[0] = d[0];
  assign v[3:1] = d[3:1];
  assign v[7:4] = p.b;
  assign p.a = ^d;
  always_comb p.b = d ^ 4'hf;
  always_ff @(posedge clk) regs[0] <= d;
  always_ff @(posedge clk) regs[1] <= regs[0];
  for (genvar i = 0; i < N; i++) begin : lane
    assign lanes[i] = regs[1][i] & p.a;
  end
  for (genvar j = 0; j < 4; j++) begin : bitreg
    always_ff @(posedge clk) mixed[j] <= lanes[j % N];
  end
endmodule
