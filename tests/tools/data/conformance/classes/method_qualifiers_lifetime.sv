// Methods with an explicit automatic lifetime, static methods with static variables inside, and
// calls of methods without parentheses.
module cls_method_lifetime;
  class counter;
    static int total;
    int mine;
    task automatic bump(int by = 1);
      mine += by;
      total += by;
    endtask
    function automatic int twice();
      return mine * 2;
    endfunction
    static function int calls();
      static int n = 0;
      n++;
      return n;
    endfunction
    function void reset;
      mine = 0;
    endfunction
  endclass
  counter k;
  int r;
  initial begin
    k = new;
    k.bump;
    k.bump(3);
    r = k.twice + counter::calls() + k.calls;
    k.reset;
  end
endmodule
