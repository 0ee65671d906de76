// Packed arrays of several dimensions with selects of each level, part-selects with +: and -:
// over packed and unpacked dimensions, arrays of packed structs, and slices of unpacked
// arrays assigned whole.
module ty_packed_sel;
  logic [3:0][7:0] w;
  logic [1:0][3:0][1:0] cube;
  bit [7:0] un [0:7];
  bit [7:0] slice [0:3];
  typedef struct packed { logic [3:0] a; logic [3:0] b; } pr_t;
  pr_t [1:0] prs;
  int i = 1;
  logic [7:0] x;
  initial begin
    x = w[2];
    x[3:0] = w[1][7:4];
    x = w[i+:1];
    x[7-:4] = w[0][i*2+:4];
    cube[1][2] = 2'b10;
    cube[0] = cube[1];
    slice = un[2:5];
    un[0:3] = slice;
    un[i] = w[3];
    prs[1].a = prs[0].b;
    x = prs[0];
    w = {un[0], un[1], un[2], un[3]};
  end
endmodule
