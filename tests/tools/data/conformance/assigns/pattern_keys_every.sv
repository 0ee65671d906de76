// Assignment patterns with every key kind: positional, member names, type keys, default, index
// keys of arrays, replication forms, nesting, and typed patterns in expressions.
module as_pattern_key_kinds;
  typedef struct { int a; byte b; real r; logic [3:0] n; } s_t;
  typedef int arr_t [4];
  s_t s;
  arr_t x;
  int m [2][3];
  logic [7:0] pk;
  int q [$];
  initial begin
    s = '{1, 2, 3.0, 4'h5};
    s = '{a: 1, b: 2, r: 0.5, n: 0};
    s = '{int: 0, default: 1};
    s = '{real: 1.5, byte: 7, default: 0};
    s = '{a: 9, int: 1, default: '0};
    x = '{0: 5, 2: 6, default: -1};
    x = '{4{7}};
    x = '{2{1, 2}};
    m = '{'{1, 2, 3}, '{default: 0}};
    m = '{default: '{default: 9}};
    m = '{2{'{3{1}}}};
    pk = '{7: 1'b1, default: 1'b0};
    q = '{1, 2, 3};
    x = arr_t'{1, 2, 3, 4};
    s = s_t'{default: 0};
    if (s == s_t'{int: 0, default: 0}) x[0] = 1;
  end
endmodule
