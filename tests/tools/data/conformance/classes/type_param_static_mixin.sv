// Static members reached through a type parameter, a class extending its type parameter, an unspecialised default #() call, and casts into and out of interface class handles.
module ze_tparam_static_mixin;
  class base_c;
    static int made;
    static function base_c create(); base_c b = new; made++; return b; endfunction
    virtual function string tag(); return "base"; endfunction
  endclass
  class maker_c #(type T = base_c);
    static function T make(); return T::create(); endfunction
    static function int count(); return T::made; endfunction
  endclass
  class mixin_c #(type B = base_c) extends B;
    int extra;
    virtual function string tag(); return {"mixed ", super.tag()}; endfunction
  endclass
  interface class tagged_if; pure virtual function string tag(); endclass
  class tagged_c extends base_c implements tagged_if;
    virtual function string tag(); return "tagged"; endfunction
  endclass
  mixin_c #(base_c) m = new;
  base_c b;
  tagged_if ti;
  tagged_c tc = new;
  int vals [$] = '{1, 5, 9};
  initial begin
    b = maker_c #(base_c)::make();
    void'(maker_c #()::count());
    $display(m.tag());
    if ($cast(ti, tc)) $display(ti.tag());
    b = tc;
    if (!$cast(ti, b)) $display("no");
  end
endmodule
