// Variables whose parts have separate drivers: bits of a vector from two always_comb
// blocks, elements of an unpacked array and members of an unpacked struct from their
// own continuous assignments, bits from a generate loop, and always_ff blocks each
// writing one element.
module dsp_top (input logic clk, input logic [3:0] a, output logic [3:0] y);
  typedef struct { logic l; logic [2:0] r; } rec_t;
  logic [3:0] split;
  logic lanes [4];
  rec_t rec;
  logic [7:0] gen_bits;
  logic [1:0] regs [2];
  always_comb split[1:0] = a[1:0];
  always_comb split[3:2] = ~a[3:2];
  assign lanes[0] = a[0];
  assign lanes[1] = a[1];
  assign lanes[2] = ^a;
  assign lanes[3] = &a;
  assign rec.l = a[0];
  assign rec.r = a[3:1];
  for (genvar i = 0; i < 8; i++) begin : g_bits
    assign gen_bits[i] = a[i % 4];
  end
  always_ff @(posedge clk) regs[0] <= a[1:0];
  always_ff @(posedge clk) regs[1] <= a[3:2];
  assign y = split ^ {lanes[3], lanes[2], lanes[1], lanes[0]} ^ {rec.l, rec.r} ^ gen_bits[3:0] ^ {regs[1], regs[0]};
endmodule
