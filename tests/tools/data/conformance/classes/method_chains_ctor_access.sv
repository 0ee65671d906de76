// Methods returning this for chained calls, a static instance made at declaration, and protected and local constructors used through factories.
module cl_chain_ctor;
  class link_c;
    int v;
    function link_c bump(); v++; return this; endfunction
  endclass
  class single_c;
    static single_c inst = new;
    local function new(); endfunction
    static function single_c get(); return inst; endfunction
  endclass
  class guarded_c;
    protected function new(); endfunction
    static function guarded_c make(); make = new; endfunction
  endclass
  link_c l;
  single_c s;
  guarded_c g;
  initial begin
    l = new;
    void'(l.bump().bump().bump());
    s = single_c::get();
    g = guarded_c::make();
  end
endmodule
