// A member is selected from one element of an array of structures: the array named with
// fewer indexes than it has unpacked dimensions has no members. Array methods, elements
// and arrays of handles and interfaces keep their members.
class s40_handle;
  rand int ra [4];
  int v;
  constraint c { ra.sum() < 10; }
  function void f;
    ra.rand_mode(0);
  endfunction
endclass
interface s40_member_if;
  logic s;
endinterface
module s40_array_members_clean;
  typedef struct { int a; } s_t;
  typedef s_t arr_t [3];
  s_t arr [2], m2 [2][3], q [$], aa [string], dyn [];
  arr_t ta;
  int x, ia [4], iq [$];
  string ss [2];
  s40_handle objs [2];
  virtual s40_member_if vifs [2];
  s40_member_if ii [2] ();
  initial begin
    x = arr[0].a;
    x = m2[1][2].a;
    x = q[0].a;
    x = aa["k"].a;
    x = dyn[1].a;
    x = ta[2].a;
    x = q.size();
    q.push_back(arr[0]);
    x = aa.num();
    void'(aa.first(ss[0]));
    x = ia.sum() with (item * 2);
    iq = ia.find(y) with (y > 1);
    ia.sort();
    x = objs[0].v;
    objs[1].f();
    x = vifs[0].s;
    x = ii[1].s;
    x = ss[0].len();
    foreach (arr[i]) x = arr[i].a;
  end
endmodule
module neg_s40_array_members;
  typedef struct { int a; } s_t;
  s_t arr [2], m2 [2][3], q [$];
  int x, ia [3];
  initial x = arr.a;
  initial x = m2[1].a;
  initial x = q.a;
  initial x = ia.nosuch;
endmodule
