// Interface classes declaring a type and a local parameter, a class implementing two of them
// that names the types through the interface class scopes, a parameterised interface class
// implemented with the implementing class's parameter, and casts between the interfaces.
module cls_iface_types;
  interface class sized;
    localparam int MAX = 16;
    typedef bit [7:0] unit_t;
    pure virtual function unit_t unit_at(int i);
  endclass
  interface class named;
    typedef string label_t;
    pure virtual function label_t label();
  endclass
  interface class codec #(type T = logic [7:0]);
    pure virtual function T encode(T v);
  endclass
  class buffer #(type E = byte) implements sized, named, codec #(E);
    sized::unit_t data [sized::MAX];
    virtual function sized::unit_t unit_at(int i); return data[i % sized::MAX]; endfunction
    virtual function named::label_t label(); return "buffer"; endfunction
    virtual function E encode(E v); return ~v; endfunction
  endclass
  buffer #(byte) b;
  sized s;
  named n;
  codec #(byte) c;
  initial begin
    b = new;
    s = b;
    if ($cast(n, s)) $display("%s %0d", n.label(), s.unit_at(3));
    c = b;
    void'(c.encode(8'h0f));
  end
endmodule
