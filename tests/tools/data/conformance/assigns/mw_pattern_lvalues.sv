// Assignment patterns as targets, taking their type from the source: positional patterns of
// variables from an unpacked array, of struct members and of array elements from an unpacked
// struct, a typed pattern target from a packed struct, in blocking, nonblocking and
// continuous assignments.
module mw_pattern_lvalues (input logic clk, input logic [3:0] nib [4], output logic [7:0] hi, lo);
  typedef struct packed { logic [7:0] a, b; } pair_t;
  typedef struct { logic [7:0] first, second; } duo_t;
  pair_t p;
  duo_t d;
  logic [3:0] n [4];
  logic [3:0] w, x, y, z;
  logic [3:0] c1, c2, c3, c4;
  assign '{c1, c2, c3, c4} = nib;
  always_comb begin
    '{w, x, y, z} = nib;
    pair_t'{hi, lo} = p;
    d = '{first: {w, x}, second: {y, z}};
  end
  always_ff @(posedge clk) begin
    '{p.a, p.b} <= d;
    '{n[0], n[1], n[2], n[3]} <= '{c4, c3, c2, c1};
  end
endmodule
