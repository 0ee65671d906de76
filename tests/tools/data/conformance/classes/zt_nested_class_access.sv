// Nested classes: an inner class reaching the outer class's static members and types, a
// nested class of a parameterised class, and handles to inner classes from outside.
package c46_nest_pkg;
  class outer #(int W = 8);
    typedef bit [W-1:0] word_t;
    static int n_made;
    local static word_t last;

    class node;
      word_t value;
      node next;
      function new(word_t v);
        value = v;
        last = v;
        n_made++;
      endfunction
    endclass

    node head;

    function void push(word_t v);
      node n = new(v);
      n.next = head;
      head = n;
    endfunction

    static function word_t last_value();
      return last;
    endfunction
  endclass

  typedef outer #(16) wide_outer;
endpackage

module c46_nest_top;
  import c46_nest_pkg::*;
  wide_outer o = new();
  wide_outer::node n;
  initial begin
    o.push(16'h1234);
    n = o.head;
    $display("%h %0d %h", n.value, wide_outer::n_made, wide_outer::last_value());
  end
endmodule
