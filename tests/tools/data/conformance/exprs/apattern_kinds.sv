// Assignment patterns by position, member, type key, default and index, nested and with replication.
module ex_apattern_kinds;
  typedef struct { int a; byte b; logic [3:0] c; } s_t;
  s_t s;
  int arr [4];
  int m [2][3];
  logic [7:0] pk;
  initial begin
    s = '{1, 8'd2, 4'h3};
    s = '{b: 5, default: 0};
    s = '{int: 7, byte: 1, default: '1};
    s = s_t'{a: 1, b: 2, c: 3};
    arr = '{0: 1, 3: 4, default: -1};
    arr = '{4{9}};
    m = '{'{1, 2, 3}, '{default: 0}};
    m = '{2{'{3{5}}}};
    pk = '{8{1'b1}};
    pk = '{7: 1'b1, default: 1'b0};
  end
endmodule
