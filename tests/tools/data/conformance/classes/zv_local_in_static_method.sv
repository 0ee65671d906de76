// Local and protected members of other objects of the class reached from its static
// methods and from a nested class's method.
module zv_local_static;
  class token #(int W = 4);
    local bit [W-1:0] secret;
    protected int uses;
    function new(bit [W-1:0] s);
      secret = s;
    endfunction
    static function bit same(token #(W) a, token #(W) b);
      a.uses++;
      b.uses++;
      return a.secret == b.secret;
    endfunction
    class auditor;
      function int seen(token #(W) t);
        return t.uses + int'(t.secret);
      endfunction
    endclass
  endclass

  token #(8) x = new(8'h10), y = new(8'h10);
  token #(8)::auditor au = new();
  initial $display("%0d %0d", token#(8)::same(x, y), au.seen(x));
endmodule
