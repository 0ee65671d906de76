// Assignment patterns keyed by member, type and index, defaults nested inside defaults, and replication of a group.
module as_pattern_keys;
  typedef struct { int a; int b [2]; } s_t;
  typedef struct { int a; real r; } mix_t;
  typedef struct { int a; byte b; } ab_t;
  typedef struct packed { logic [3:0] a, b; } pk_t;
  s_t s;
  mix_t m;
  ab_t ab;
  pk_t pk;
  int a2 [2][2];
  int a4 [4];
  logic [3:0][7:0] w;
  logic [7:0] bits;
  initial begin
    s = '{a: 1, b: '{2, 3}};
    m = '{int: 1, real: 2.0};
    ab = '{default: 1, byte: 2};
    pk = '{a: 4'h1, default: '0};
    a2 = '{default: '{default: 1}};
    a4 = '{2{1, 2}};
    w = '{8'h1, 8'h2, 8'h3, 8'h4};
    w = '{default: 8'hff};
    bits = '{0: 1'b1, default: 1'b0};
  end
endmodule
