// Methods declared extern with default arguments and defined after the class: a function, a
// task, a static function, a virtual function overridden inline, and a method of a
// parameterised class; calls leave the defaults out, by position and by name.
package c46_ext_pkg;
  class port;
    int base;
    extern function new(int base = 100);
    extern function int addr(int offset = 0, int scale = 1);
    extern task wait_units(int n = 1, time unit_t = 1ns);
    extern static function string kind(bit verbose = 0);
    extern virtual function int width(int lanes = 4);
  endclass

  function port::new(int base = 100);
    this.base = base;
  endfunction

  function int port::addr(int offset = 0, int scale = 1);
    return base + offset * scale;
  endfunction

  task port::wait_units(int n = 1, time unit_t = 1ns);
    #(n * unit_t);
  endtask

  function string port::kind(bit verbose = 0);
    return verbose ? "a port of the bus" : "port";
  endfunction

  function int port::width(int lanes = 4);
    return lanes * 8;
  endfunction

  class wide_port extends port;
    virtual function int width(int lanes = 8);
      return super.width(lanes) * 2;
    endfunction
  endclass

  class fifo #(int N = 4);
    extern function int slots(int used = 0);
  endclass

  function int fifo::slots(int used = 0);
    return N - used;
  endfunction
endpackage

module c46_ext_top;
  import c46_ext_pkg::*;
  port p = new();
  wide_port w = new(5);
  fifo #(8) f = new();
  initial begin
    p.wait_units();
    p.wait_units(.unit_t(2ns));
    $display("%0d %0d %0d %s", p.addr(), p.addr(2), p.addr(.scale(4), .offset(1)), port::kind());
    $display("%0d %0d %0d", w.width(), p.width(), f.slots(.used(3)));
  end
endmodule
