// Class checks: what a class may extend and implement, pure constraints, rings of bases
// written through forward typedefs, methods overriding virtual methods.
package classes;
  interface class shape;
    pure virtual function int area();
  endclass
  class plain;
  endclass
  class square extends shape;
  endclass
  class circle implements plain;
  endclass
  interface class drawable extends plain;
  endclass
  class loose;
    pure constraint c;
  endclass
  virtual class abstract_one;
    pure constraint c;
  endclass
  typedef class second;
  class first extends second;
    int a;
  endclass
  class second extends first;
    int b;
  endclass
  class base;
    virtual function int f(int a, int b); return a; endfunction
    virtual task t(int x); endtask
    virtual function base clone(); return null; endfunction
    virtual function void g(int a); endfunction
    virtual function void h(int a); endfunction
    virtual function void s(); endfunction
    virtual function void k(); endfunction
    function void plain_method(int a); endfunction
  endclass
  class derived extends base;
    virtual function int f(int a); return a; endfunction
    virtual function void t(int x); endfunction
    virtual function derived clone(); return null; endfunction
    virtual function void g(int q); endfunction
    virtual function void h(string a); endfunction
    static function void s(); endfunction
    function bit k(); return 0; endfunction
    function void plain_method(int a, int b); endfunction
  endclass
endpackage
