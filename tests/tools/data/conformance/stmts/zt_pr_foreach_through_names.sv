// foreach over arrays reached through a class handle (fixed, queue, associative) and
// through an instance path.
module zt_fe_child; int mem [4]; endmodule
module zt_fe_top;
  class bag_c; int arr [3]; int q [$]; int aa [string]; endclass
  bag_c h = new;
  zt_fe_child u ();
  int n;
  initial begin
    foreach (h.arr[i]) h.arr[i] = i;
    h.q = {1, 2};
    foreach (h.q[i]) n += h.q[i];
    h.aa["k"] = 1;
    foreach (h.aa[k]) n += h.aa[k];
    foreach (u.mem[i]) u.mem[i] = n;
  end
endmodule
