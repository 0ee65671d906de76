// Unbased unsized literals filling targets of many widths, in concatenation-free contexts:
// ports, parameters, struct members, casts and comparisons.
module zv_luf_top;
  localparam logic [69:0] ONES = '1;
  localparam bit [3:0] ZER = '0;
  typedef struct packed { logic [2:0] a; logic [4:0] b; } pair_t;
  pair_t p = '{a: 'x, b: 'z};
  logic [127:0] wide;
  logic [7:0] b8;
  initial begin
    wide = '1;
    wide = 'z;
    b8 = 8'('x);
    if (b8 === 'x) b8 = '0;
    b8 = ~'0;
    b8 = b8 & '1;
    wide[70:1] = ONES;
    $display("%h %b %0d", wide, b8, ZER);
    $display("%b", p);
  end
endmodule
