// Drivers split over distinct parts of one variable, each legal: always_comb and always_ff
// blocks writing different bits, elements and struct members, continuous assignments to
// distinct bits from a generate loop, and an always_latch beside an always_comb on other
// bits; variables only read in the processes that do not write them.
module q4_sdl_top (input logic clk, rst, en, input logic [3:0] d);
  typedef struct packed { logic [3:0] cnt; logic flag; } st_t;
  logic [3:0] v;
  logic [1:0] mem [4];
  st_t s;
  logic [7:0] w;
  logic [3:0] lat;
  always_comb v[0] = d[0];
  always_comb v[1] = d[1] & en;
  always_ff @(posedge clk) v[3:2] <= d[3:2];
  always_ff @(posedge clk) mem[0] <= d[1:0];
  always_ff @(posedge clk or posedge rst)
    if (rst) mem[1] <= '0;
    else mem[1] <= d[3:2];
  always_comb begin
    mem[2] = v[1:0];
    mem[3] = ~v[1:0];
  end
  always_ff @(posedge clk) s.cnt <= s.cnt + 4'd1;
  always_comb s.flag = &s.cnt;
  for (genvar i = 0; i < 8; i++) begin : g
    assign w[i] = d[i % 4] ^ s.flag;
  end
  always_latch if (en) lat[1:0] <= d[1:0];
  always_comb lat[3:2] = d[3:2];
endmodule
