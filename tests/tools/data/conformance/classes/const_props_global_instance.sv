// Global constants with an initialiser and instance constants assigned once in the constructor.
module cls_const_props;
  class limits;
    const int max_len = 64;
    static const int count_max = 4;
    const int width;
    const string name;
    function new(int w);
      width = w;
      name = $sformatf("w%0d", w);
    endfunction
    function int room(int used);
      return max_len - used + count_max * width;
    endfunction
  endclass
  limits l;
  initial begin
    l = new(8);
    $display("%0d %s %0d", l.room(3), l.name, limits::count_max);
  end
endmodule
