// Static methods of a parameterised class creating objects of their own specialisation,
// with new, a typed new and a this-type typedef.
module zv_static_factory;
  class reg_t #(int W = 8);
    typedef reg_t #(W) this_t;
    bit [W-1:0] val;
    static int made;
    static function this_t create(bit [W-1:0] init = '0);
      this_t r = new();
      r.val = init;
      made++;
      return r;
    endfunction
    static function reg_t #(W) twin(this_t from);
      reg_t #(W) t;
      t = this_t::create(from.val);
      return t;
    endfunction
  endclass

  initial begin
    reg_t #(4) a = reg_t#(4)::create(4'h9);
    reg_t #(4) b = reg_t#(4)::twin(a);
    reg_t #() c = reg_t#()::create();
    $display("%h %h %h %0d", a.val, b.val, c.val, reg_t#(4)::made);
  end
endmodule
