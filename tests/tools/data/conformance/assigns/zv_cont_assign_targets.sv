// Continuous assignments to every target form: whole nets, bit and part selects with constant
// and indexed ranges, concatenations of nets, variables, struct members, array elements, and
// with delays and strengths.
module zv_cat_top;
  wire [7:0] w;
  wire a, b;
  wire [3:0] hi, lo;
  logic [3:0] v;
  typedef struct packed { logic [1:0] x; logic y; } s_t;
  s_t s;
  logic [1:0] arr [3];
  wire [15:0] ww;
  assign w[0] = 1'b1;
  assign w[3:1] = 3'b101;
  assign w[4 +: 2] = 2'b10;
  assign w[7 -: 2] = {a, b};
  assign {a, b} = 2'b01;
  assign {hi, lo} = {w, 8'h0} >> 4;
  assign v = hi ^ lo;
  assign s.x = 2'd3, s.y = a;
  assign arr[1] = lo[1:0], arr[2][0] = b;
  assign #(1, 2) ww[7:0] = w;
  assign (weak0, strong1) #3 ww[15:8] = ~w;
endmodule
