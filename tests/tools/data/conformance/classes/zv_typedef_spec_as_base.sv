// A typedef of a specialisation used as a base class, for static access and in a
// subclass constructor; the default specialisation written as base#() after extends.
module zv_typedef_base;
  class pool #(int N = 4, type E = int);
    static int created;
    protected E slots[N];
    function new();
      created++;
    endfunction
    function int capacity();
      return N;
    endfunction
  endclass

  typedef pool #(8, byte) byte_pool_t;

  class byte_pool extends byte_pool_t;
    function new();
      super.new();
      slots[0] = 8'h5A;
    endfunction
  endclass

  class any_pool extends pool #();
  endclass

  initial begin
    byte_pool b = new();
    any_pool a = new();
    $display("%0d %0d %0d %0d", b.capacity(), a.capacity(), byte_pool_t::created, pool#()::created);
  end
endmodule
