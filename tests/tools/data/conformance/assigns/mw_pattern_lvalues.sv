// Assignment patterns as targets: positional patterns of variables, of struct members and of
// array elements, a typed pattern target, and nonblocking and continuous forms.
module mw_pattern_lvalues (input logic clk, input logic [15:0] word, output logic [7:0] hi, lo);
  typedef struct packed { logic [7:0] a, b; } pair_t;
  pair_t p;
  logic [3:0] n [4];
  logic [3:0] w, x, y, z;
  logic [7:0] c1, c2;
  assign '{c1, c2} = word;
  always_comb begin
    '{w, x, y, z} = word;
    pair_t'{hi, lo} = p;
  end
  always_ff @(posedge clk) begin
    '{p.a, p.b} <= {word[7:0], word[15:8]};
    '{n[0], n[1], n[2], n[3]} <= '{w, x, y, z};
  end
endmodule
