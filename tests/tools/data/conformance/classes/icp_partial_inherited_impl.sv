// Interface classes joined by extends with a method both declare, a virtual class that
// implements them partly and leaves the rest pure, a class completing it, and a class whose
// base class supplies a method of the interface it implements; casts between the handles.
interface class icp_a;
  pure virtual function void put(int v);
  pure virtual function int peek();
endclass
interface class icp_b;
  pure virtual function void put(int v);
  pure virtual task flush();
endclass
interface class icp_ab extends icp_a, icp_b;
  pure virtual function void put(int v);
endclass
virtual class icp_partial implements icp_ab;
  int last;
  virtual function void put(int v); last = v; endfunction
  pure virtual function int peek();
  pure virtual task flush();
endclass
class icp_full extends icp_partial;
  virtual function int peek(); return last; endfunction
  virtual task flush(); last = 0; endtask
endclass
class icp_base_impl;
  virtual function int peek(); return 1; endfunction
endclass
class icp_inherited extends icp_base_impl implements icp_a;
  virtual function void put(int v); endfunction
endclass
module icp_top;
  icp_full f;
  icp_a a;
  icp_b b;
  icp_ab ab;
  icp_inherited ih;
  initial begin
    f = new;
    ab = f;
    a = ab;
    if ($cast(b, a)) b.put(3);
    ab.put(4);
    void'(a.peek());
    f.flush();
    ih = new;
    a = ih;
    void'(a.peek());
  end
endmodule
