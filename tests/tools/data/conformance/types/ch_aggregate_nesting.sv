module aggregate_nesting_m;
  typedef struct { int a; struct { byte b; } inner; } s_t;
  typedef struct packed { logic [1:0][3:0] nib; } p_t;
  s_t s; p_t p; int q2[$][$]; int da2[][]; int aa[int][string];
  int m3 [2][3][4];
  logic [3:0] pa [2][2];
  initial begin
    s.inner.b = 1; p.nib[1] = 4'h1; p.nib[0][2] = 1'b1;
    q2.push_back({1, 2}); q2[0].push_back(3);
    da2 = new[2]; da2[0] = new[3];
    aa[1]["a"] = 2;
    m3[1][2][3] = 5; m3[0] = '{default: 0};
    pa[1] = pa[0]; pa = '{'{1, 2}, '{3, 4}};
    $display(m3[1][2].size());
    if (pa == pa) ;
    $display(q2.size(), q2[0].size(), $size(m3, 2));
    foreach (m3[i, j, k]) m3[i][j][k] = i + j + k;
  end
endmodule
