// Nested aggregates: struct members that are structs and arrays assigned from patterns at
// each level, a queue of structs updated through element members, rows of a two-dimensional
// array copied to and from one-dimensional arrays, and equality of whole unpacked arrays.
module zr_na_top;
  typedef struct { byte b; real c; } inner_t;
  typedef struct { int a; inner_t in; } outer_t;
  typedef struct { int a [2]; string s; } tagged_rec_t;
  outer_t s;
  tagged_rec_t t = '{'{1, 2}, "x"};
  tagged_rec_t q [$];
  int grid [2][3];
  int row [3];
  logic [7:0] m1 [4], m2 [4];
  bit same;
  initial begin
    s.in.c = 1.5;
    s.in = '{8'd1, 2.0};
    s = '{1, '{8'd2, 3.0}};
    s = '{a: 4, in: '{b: 8'd5, c: 0.5}};
    q.push_back(t);
    q[0].a[1] = 3;
    q[0].s = {q[0].s, "y"};
    row = grid[1];
    grid[0] = row;
    grid = '{row, row};
    grid[1][1:2] = '{5, 6};
    row[0:1] = row[1:2];
    m2 = m1;
    same = (m1 == m2) && !(m1 != m2);
    $display("%p %p %p %b", s, q, grid, same);
  end
endmodule
