// Functions called in constraints: a static function of the class, a function of an array
// element, a package function, and a function whose argument is another random member.
package c46_fn_pkg;
  function automatic int unsigned align_of(int unsigned size);
    return size >= 8 ? 8 : (size >= 4 ? 4 : 1);
  endfunction
endpackage

module c46_fncons;
  import c46_fn_pkg::*;
  class alloc;
    rand int unsigned size;
    rand int unsigned addr;
    rand bit [3:0] ids[3];
    static function int unsigned limit();
      return 1024;
    endfunction
    function bit [3:0] succ(bit [3:0] v);
      return v + 1;
    endfunction
    constraint c_size { size inside {[1:64]}; addr < limit(); }
    constraint c_align { addr % align_of(size) == 0; }
    constraint c_ids { foreach (ids[i]) if (i > 0) ids[i] == succ(ids[i-1]); }
  endclass

  alloc a = new();
  initial if (a.randomize()) $display("%0d %0d %p", a.size, a.addr, a.ids);
endmodule
