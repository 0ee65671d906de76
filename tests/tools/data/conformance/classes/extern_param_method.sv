// Out-of-class definitions for a parameterised class: constructor, a method returning the class's type parameter.
module cl_extern_param;
  class box_c #(type T = int);
    T item;
    extern function new(T v);
    extern function T get();
    extern static function box_c #(T) wrap(T v);
  endclass
  function box_c::new(T v); item = v; endfunction
  function box_c::T box_c::get(); return item; endfunction
  function box_c#(box_c::T) box_c::wrap(T v); wrap = new(v); endfunction
  box_c #(byte) b;
  byte x;
  initial begin
    b = box_c#(byte)::wrap(8'd4);
    x = b.get();
  end
endmodule
