// Assignment patterns of every kind: positional, by member, by type, default, with a
// replication, nested, typed by a typedef and by context, in declarations, in
// parameters, as arguments and as targets.
module ape_top;
  typedef struct { int a; byte b; logic [3:0] c; } rec_t;
  typedef struct { rec_t r [2]; string tag; } outer_t;
  typedef int row_t [3];
  localparam rec_t P = '{a: 1, b: 2, c: 4'h3};
  localparam row_t ROW = '{3{7}};
  rec_t r0 = '{5, 6, 4'h1};
  rec_t r1 = '{int: 9, default: 0};
  rec_t r2 = '{default: '1};
  outer_t o = '{r: '{'{1, 2, 3}, '{default: 0}}, tag: "t"};
  int m [2][3] = '{'{1, 2, 3}, '{3{4}}};
  int q [$] = '{};
  int a, b;
  int pair [2] = '{10, 20};
  function automatic int first(rec_t v);
    return v.a;
  endfunction
  initial begin
    r0 = rec_t'{a: 3, default: 1};
    '{a, b} = pair;
    q = '{1, 2};
    a = first('{a: 4, b: 0, c: 0});
    o.r[1] = '{c: 4'hf, a: 8, b: 1};
    $display("%p %p %p %p %p %0d", r1, r2, o, m, ROW, P.a);
  end
endmodule
