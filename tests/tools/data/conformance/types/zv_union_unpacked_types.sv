// Unpacked unions of reals, strings-free mixes, arrays and structs, written through one member
// and read through another of the same kind, assigned whole, and in arrays and queues.
module zv_uut_top;
  typedef struct { int x; int y; } xy_t;
  typedef union { int i; real r; xy_t p; int arr [2]; } u_t;
  u_t u, v;
  u_t us [3];
  u_t uq [$];
  initial begin
    u.r = 1.25;
    u.i = 7;
    u.p = '{1, 2};
    u.arr[1] = 3;
    v = u;
    us[0] = v;
    us[1].p.y = us[0].p.x;
    uq.push_back(u);
    uq[0].i++;
    $display("%0d %0d %0d", v.p.x, us[1].p.y, uq.size());
  end
endmodule
