// Interface classes implemented through methods inherited from a base class, a virtual class
// restating a method as pure, a derived class restating implements, and a parameterised
// interface class implemented by an inherited specialised method.
package k45im_pkg;
  interface class k45im_a;
    pure virtual function void f();
  endclass
  interface class k45im_b extends k45im_a;
    pure virtual function int g(int x);
  endclass
  class k45im_base;
    virtual function void f(); endfunction
  endclass
  class k45im_d1 extends k45im_base implements k45im_a;
  endclass
  class k45im_d2 extends k45im_base implements k45im_b;
    virtual function int g(int x); return x; endfunction
  endclass
  virtual class k45im_v implements k45im_b;
    pure virtual function void f();
    virtual function int g(int x); return -x; endfunction
  endclass
  class k45im_c extends k45im_v;
    virtual function void f(); endfunction
  endclass
  class k45im_e extends k45im_c implements k45im_a;
  endclass
  interface class k45im_p #(type T = int);
    pure virtual function T get();
  endclass
  class k45im_pb #(type T = int);
    virtual function T get(); return T'(0); endfunction
  endclass
  class k45im_pd #(type T = byte) extends k45im_pb #(T) implements k45im_p #(T);
  endclass
endpackage
