// Classes extending a package-scoped parameterised base with a named parameter actual and
// implementing a package-scoped interface class, a base given constructor arguments in the
// extends clause, a typed constructor call through the derived class's scope, a base reached
// by import, and a repeated forward typedef.
package cls_pb_pkg;
  class base #(type T = int);
    T v;
    int tag;
    function new(int a = 0); tag = a; endfunction
  endclass
  interface class notifier;
    pure virtual function void notify();
  endclass
endpackage
module cls_pkg_base;
  typedef class late;
  typedef class late;
  class named_base extends cls_pb_pkg::base #(.T(byte)) implements cls_pb_pkg::notifier;
    virtual function void notify(); v++; endfunction
  endclass
  class args_base extends cls_pb_pkg::base (5);
  endclass
  class typed extends cls_pb_pkg::base;
    function new(int a); super.new(a * 2); endfunction
  endclass
  import cls_pb_pkg::*;
  class imported extends base #(shortint);
  endclass
  class late; int x; endclass
  named_base nb;
  args_base ab;
  base #(int) bi;
  base #(shortint) bs;
  imported im;
  late lt;
  initial begin
    nb = new;
    nb.notify();
    ab = new;
    bi = typed::new(3);
    im = new;
    bs = im;
    lt = new;
  end
endmodule
