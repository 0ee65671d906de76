// Overriding: covariant class return types of virtual methods, argument types matching
// through typedefs, properties hidden by subclass properties, non-virtual methods hidden with
// other signatures, and local and protected members reached through handles of the class.
module zt_cl_override_rules;
  typedef int count_t;
  class base_c;
    int size = 1;
    local int secret = 3;
    protected int guarded = 4;
    virtual function base_c clone(); base_c c = new; return c; endfunction
    virtual function int weigh(int n, count_t k); return n + k; endfunction
    function int describe(); return size; endfunction
    function bit same_secret(base_c other); return secret == other.secret; endfunction
    static local int instances;
    static function int made(); return base_c::instances; endfunction
  endclass
  class derived_c extends base_c;
    byte size = 2;
    virtual function derived_c clone(); derived_c d = new; return d; endfunction
    virtual function int weigh(count_t n, int k); return n * k; endfunction
    function string describe(int extra = 0); return $sformatf("%0d", size + extra); endfunction
    function int peek(derived_c other); return other.guarded + guarded + super.size; endfunction
  endclass
  base_c b;
  derived_c d = new, e;
  int n;
  initial begin
    b = d.clone();
    e = d.clone();
    n = b.weigh(1, 2) + d.peek(e) + base_c::made();
    n += d.size + b.size;
    void'(b.same_secret(d));
  end
endmodule
