// Interface classes named through typedefs: a class implementing a typedef of an interface
// class and of a specialisation of a parameterised one, an interface class extending typedefs,
// a type of the base found through the typedef, and handles of the typedef types assigned
// from the implementing class.
package c46_itd_pkg;
  interface class source;
    typedef int unsigned count_t;
    pure virtual function count_t available();
  endclass

  interface class sink #(type T = int);
    pure virtual function void put(T t);
  endclass

  typedef source source_t;
  typedef sink #(byte) byte_sink_t;
  typedef byte_sink_t byte_sink_alias_t;

  interface class channel extends source_t, byte_sink_alias_t;
    pure virtual function count_t capacity();
  endclass

  class byte_fifo implements channel;
    byte q[$];
    virtual function count_t available();
      return q.size();
    endfunction
    virtual function void put(byte t);
      q.push_back(t);
    endfunction
    virtual function count_t capacity();
      return 16;
    endfunction
  endclass

  class counter implements source_t, byte_sink_t;
    int unsigned n;
    virtual function source::count_t available();
      return n;
    endfunction
    virtual function void put(byte t);
      n++;
    endfunction
  endclass
endpackage

module c46_itd_top;
  import c46_itd_pkg::*;
  byte_fifo f = new();
  counter c = new();
  source_t src;
  byte_sink_t snk;
  channel ch;
  initial begin
    snk = f;
    snk.put(8'h11);
    snk = c;
    snk.put(8'h22);
    src = c;
    ch = f;
    src = ch;
    if (!$cast(ch, src)) $display("a counter is no channel");
    $display("%0d %0d %0d", src.available(), f.available(), ch.capacity());
  end
endmodule
