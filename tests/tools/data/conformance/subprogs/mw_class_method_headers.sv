// Methods of every header form in a class: virtual and pure virtual prototypes, static and
// automatic functions, extern methods defined outside with scoped names and defaults given
// once, tasks with ref formals, and an out-of-block function whose return type is the
// class's type parameter, named through the class.
virtual class mw_cm_base #(type T = int);
  pure virtual function T get();
  virtual task put(T v); endtask
endclass

class mw_cm_impl #(type T = int) extends mw_cm_base #(T);
  T store;
  static int made;
  function new(T init = T'(0));
    store = init;
    made++;
  endfunction
  virtual function T get();
    return store;
  endfunction
  extern virtual task put(T v);
  extern function T peek(int times = 1);
  static function int count();
    return made;
  endfunction
  task automatic swap(ref T other);
    T t = store;
    store = other;
    other = t;
  endtask
endclass

task mw_cm_impl::put(T v);
  store = v;
endtask

function mw_cm_impl::T mw_cm_impl::peek(int times);
  return times > 0 ? store : T'(0);
endfunction

module mw_class_method_headers;
  initial begin
    mw_cm_impl #(byte) a = new(8'd3), b;
    byte other = 8'd9;
    b = new(a.peek());
    b.put(8'd4);
    a.swap(other);
    $display("%0d %0d %0d", a.get(), b.get(), mw_cm_impl#(byte)::count());
  end
endmodule
