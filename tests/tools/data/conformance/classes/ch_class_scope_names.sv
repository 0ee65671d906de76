class class_scope_names_c;
  static int s;
  static function int f(); return s; endfunction
  typedef int t;
  localparam int LP = 3;
endclass
module class_scope_names_m; class_scope_names_c::t x = class_scope_names_c::f() + class_scope_names_c::LP + class_scope_names_c::s; endmodule
