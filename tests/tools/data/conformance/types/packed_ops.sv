module ty_packed_ops;
  typedef struct packed { logic [3:0] a; logic [3:0] b; } pair_t;
  pair_t p;
  logic [7:0] v;
  logic [1:0][3:0] pa;
  initial begin
    p = 8'h12;
    v = p;
    v = p + 1;
    pa = v;
    v = {pa[1], pa[0]};
    v = p.a + p.b;
    v[3 +: 4] = 4'h5;
    v[7 -: 2] = 2'b11;
    v = pa;
  end
endmodule
