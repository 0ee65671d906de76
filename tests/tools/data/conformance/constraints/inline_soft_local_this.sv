// Inline constraints with soft items, implications and local:: references to the caller's members from inside a method.
module ze_inline_soft;
  class item_c;
    rand int size, prio;
  endclass
  class gen_c;
    int size = 4;
    item_c it = new;
    function bit make(int prio);
      return it.randomize() with {
        soft size == local::size;
        local::prio > 0 -> prio == local::prio;
        size inside {[1:local::size * 2]};
      };
    endfunction
  endclass
  gen_c g = new;
  initial void'(g.make(2));
endmodule
