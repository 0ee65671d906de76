// Forward type declarations of every kind resolved later in the same scope.
module ty_fwd_kinds;
  typedef enum fe_t;
  typedef struct fs_t;
  typedef union fu_t;
  typedef class fc_t;
  typedef fw_t;
  typedef enum { FA, FB } fe_t;
  typedef struct { int a; } fs_t;
  typedef union { int i; shortreal r; } fu_t;
  class fc_t;
    int v;
  endclass
  typedef logic [7:0] fw_t;
  fe_t e = FB;
  fs_t s;
  fu_t u;
  fc_t c;
  fw_t w;
  initial begin
    s.a = 1;
    u.i = s.a;
    c = new;
    c.v = u.i;
    w = 8'(c.v);
  end
endmodule
