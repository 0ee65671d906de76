// A parameterised interface class extending another with its parameter passed on, a class
// implementing the child, and $cast from the class handle to each interface class.
module zv_iface_extends;
  interface class getter #(type T = int);
    pure virtual function T get();
  endclass

  interface class store #(type T = int) extends getter #(T);
    pure virtual function void set(T v);
  endclass

  class holder_c #(type T = int) implements store #(T);
    local T held;
    virtual function T get();
      return held;
    endfunction
    virtual function void set(T v);
      held = v;
    endfunction
  endclass

  holder_c #(byte) c = new();
  store #(byte) s;
  getter #(byte) g;
  initial begin
    s = c;
    s.set(8'd12);
    if ($cast(g, s)) $display("%0d", g.get());
    g = c;
    $display("%0d", g.get());
  end
endmodule
