// A local constructor is called only inside its class, a protected one also in derived
// classes; 'new' of such a class anywhere else is refused, in a declaration and in an
// assignment. A class without a constructor of its own calls its base's through its own.
module hc_clean;
  class single; protected function new(); endfunction
    static function single make(); single h = new; return h; endfunction
    static function single make_again(); make_again = new; endfunction
  endclass
  class open_derived extends single; function new(); super.new(); endfunction
    static function single make(); single h; h = new; return h; endfunction
  endclass
  class sealed; local function new(); endfunction static sealed only = new; endclass
  open_derived d = new;
endmodule

module hc_protected_decl; class c; protected function new(); endfunction endclass c h = new; endmodule
module hc_protected_assign; class c; protected function new(); endfunction endclass c h; initial h = new; endmodule
module hc_local_assign; class c; local function new(int a); endfunction endclass c h; initial h = new(1); endmodule
module hc_local_derived;
  class c; local function new(); endfunction endclass
  class k extends c; function void f(); c h; h = new; endfunction endclass
endmodule
