// Methods returning the object so that calls chain on a result, static methods and
// properties reached through a handle and through the class scope, and a const handle
// member set once by the constructor.
module cls_csh_top;
  class cls_csh_cfg;
    int depth;
    function new(int depth = 1); this.depth = depth; endfunction
  endclass
  class cls_csh_builder;
    static int built;
    int width, height;
    const cls_csh_cfg cfg;
    function new(); cfg = new(4); endfunction
    function cls_csh_builder set_w(int w); width = w; return this; endfunction
    function cls_csh_builder set_h(int h); height = h; return this; endfunction
    static function int count(); return built; endfunction
    function void finish(); built++; endfunction
  endclass
  cls_csh_builder b;
  int n;
  initial begin
    b = new;
    b.set_w(3).set_h(4).finish();
    void'(b.set_w(5));
    n = b.count() + cls_csh_builder::count() + b.built + cls_csh_builder::built + b.cfg.depth;
    cls_csh_builder::built = 0;
  end
endmodule
