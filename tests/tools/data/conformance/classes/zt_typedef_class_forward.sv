// Forward class typedefs: members, arguments and return types naming a class declared later,
// two classes holding handles to each other, and a forward-declared parameterised class.
package c46_fwd_pkg;
  typedef class consumer;
  typedef class producer;
  typedef class box;

  class producer;
    consumer sinks[$];
    function void attach(consumer c);
      sinks.push_back(c);
      c.source = this;
    endfunction
    function box #(int) wrap(int v);
      box #(int) b = new(v);
      return b;
    endfunction
  endclass

  class consumer;
    producer source;
    int got;
  endclass

  class box #(type T = int);
    T value;
    function new(T v);
      value = v;
    endfunction
  endclass
endpackage

module c46_fwd_top;
  import c46_fwd_pkg::*;
  producer p = new();
  consumer c = new();
  initial begin
    p.attach(c);
    $display("%0d %0d", p.sinks.size(), p.wrap(3).value);
  end
endmodule
