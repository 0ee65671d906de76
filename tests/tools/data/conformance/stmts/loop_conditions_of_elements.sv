// Loop, repeat and wait conditions that hold one value: an element or a slice's size, a
// member of an unpacked struct, a packed struct, a class handle, a real, a comparison of two
// arrays and a queue's size.
module lce_m;
  typedef struct { int f; } lce_s_t;
  typedef struct packed { logic a; logic b; } lce_p_t;
  class lce_c;
    int n;
  endclass
  lce_c obj;
  lce_s_t st;
  lce_p_t ps;
  real r = 2.0;
  int a [2];
  int b [2];
  int q [$];
  int n;
  initial begin
    while (a[0] < 2) a[0]++;
    do st.f++; while (st.f < 3);
    for (int i = 0; ps && i < 2; i++) n += i;
    repeat (r) n++;
    repeat ($size(a)) n++;
    while (obj) obj = null;
    while (q.size()) void'(q.pop_front());
    if (a == b) n = 0;
    while (a != b) b = a;
    wait (st.f);
  end
endmodule
