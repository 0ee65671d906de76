// Shallow copies with new, handle assignment, null comparisons and $cast between base and derived handles.
module cl_copy_handles;
  class item_c;
    int v;
  endclass
  class big_c extends item_c;
    int extra;
  endclass
  item_c a, b;
  big_c g, h;
  initial begin
    g = new;
    a = g;
    b = new a;
    if ($cast(h, a)) h.extra = 1;
    if (b != null && a != b) b = null;
    h = new g;
  end
endmodule
