// A parameterised class naming its own specialisation through a typedef, static factories returning it, and comparisons of handles.
module ze_this_type;
  class reg_c #(int W = 8, string NAME = "r");
    typedef reg_c #(W, NAME) this_t;
    static this_t all [$];
    bit [W-1:0] value;
    static function this_t make(bit [W-1:0] v);
      this_t r = new;
      r.value = v;
      all.push_back(r);
      return r;
    endfunction
    function bit same(this_t other); return other != null && other.value == value; endfunction
  endclass
  typedef reg_c #(16, "ctl") ctl_t;
  ctl_t a, b;
  initial begin
    a = ctl_t::make(16'h12);
    b = reg_c #(16, "ctl")::make(16'h12);
    if (a.same(b) && ctl_t::all.size() == 2 && a != b) $display("%s", ctl_t::NAME);
  end
endmodule
