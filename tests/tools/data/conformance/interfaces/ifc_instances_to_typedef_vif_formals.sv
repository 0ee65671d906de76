// Interface instances, elements of an instance array and modports of an instance given to
// formals typed by typedefs of virtual interfaces: package functions and a task, by
// position and by name, a class constructor, method and static function, a module function.
interface k45q8_if (input logic clk);
  logic [3:0] d;
  modport mp (input d);
endinterface
package k45q8_pkg;
  typedef virtual k45q8_if k45q8_vi;
  typedef virtual k45q8_if.mp k45q8_mp_vi;
  function automatic int first(int a, k45q8_vi v, int b);
    return a + b + int'(v.d);
  endfunction
  function automatic int second(input int a, k45q8_mp_vi v, int b = 1);
    return a + b + int'(v.d);
  endfunction
  task automatic third(k45q8_vi v, output int r);
    r = v.d;
  endtask
  class k45q8_c;
    k45q8_vi v;
    function new(k45q8_vi v); this.v = v; endfunction
    function int get(k45q8_mp_vi m); return int'(m.d); endfunction
    static function k45q8_c make(k45q8_vi v); k45q8_c c = new(v); return c; endfunction
  endclass
endpackage
module k45q8_top;
  import k45q8_pkg::*;
  logic clk;
  k45q8_if bus (clk);
  k45q8_if buses [2] (clk);
  int r;
  k45q8_c c;
  function automatic int local_fn(k45q8_vi v); return int'(v.d); endfunction
  initial begin
    r = first(1, bus, 2);
    r = second(1, bus.mp);
    r = second(.v(bus), .a(3));
    third(bus, r);
    c = k45q8_c::make(buses[1]);
    r = c.get(bus.mp) + local_fn(buses[0]) + local_fn(c.v);
  end
endmodule
