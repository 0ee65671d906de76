module ex_casts_more;
  typedef enum logic [1:0] { E0, E1, E2 } e_t;
  typedef logic [15:0] half_t;
  typedef struct packed { logic [7:0] hi, lo; } pair_t;
  e_t e;
  half_t h;
  pair_t p;
  logic [31:0] w;
  int i;
  shortint si;
  real r;
  initial begin
    i = int'(3.7);
    r = real'(i);
    si = shortint'(w);
    w = 32'(h);
    h = half_t'(w);
    e = e_t'(1);
    p = pair_t'(h);
    w = signed'(h);
    w = unsigned'(si);
    w = type(w)'(i);
    w = 16'(i) + 8'(si);
    i = const'(5);
    if (!$cast(e, 2'd2)) i = 0;
    void'($cast(e, i));
  end
endmodule
