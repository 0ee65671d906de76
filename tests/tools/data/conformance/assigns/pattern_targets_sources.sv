// Assignment patterns as targets of variables and selects, typed patterns as sources, and patterns for queues, dynamic and associative arrays.
module as_pattern_targets;
  typedef struct { int a, b; } s_t;
  typedef int arr_t [3];
  typedef int q_t [$];
  int x, y;
  logic [7:0] w;
  int q [$];
  int d [] = '{1, 2};
  int aa [string];
  int ai [int];
  arr_t a;
  q_t tq;
  initial begin
    '{x, y} = '{1, 2};
    '{x, y} = s_t'{3, 4};
    '{w[7:4], w[3:0]} = '{4'h1, 4'h2};
    q = '{1, 2, 3};
    d = '{d[1], d[0]};
    d = '{default: 0};
    aa = '{"a": 1, "b": 2, default: 0};
    ai = '{1: 10, 2: 20};
    a = arr_t'{1, 2, 3};
    tq = q_t'{1, 2};
  end
endmodule
