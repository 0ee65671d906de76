// An override with the base's default arguments, calls relying on them through a base handle,
// a call skipping a middle argument by name, and a pure virtual task with output arguments.
virtual class r44_vd_base;
  virtual function int scale(int v, int by = 2, bit neg = 0);
    return neg ? -v * by : v * by;
  endfunction
  pure virtual task fetch(output int v, input int from = 0);
endclass
class r44_vd_leaf extends r44_vd_base;
  virtual function int scale(int v, int by = 2, bit neg = 0);
    return super.scale(v, by + 1, neg);
  endfunction
  virtual task fetch(output int v, input int from = 0);
    #1 v = from + 1;
  endtask
endclass
module r44_vd_top;
  r44_vd_base h;
  int a, b, c;
  initial begin
    r44_vd_leaf l = new();
    h = l;
    a = h.scale(3);
    b = h.scale(.v(3), .neg(1));
    h.fetch(c);
    h.fetch(.from(b), .v(c));
  end
endmodule
