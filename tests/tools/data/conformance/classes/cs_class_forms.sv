// Valid forms, one group of lines each, analysed by every edition from 2017 on.

interface class c08_abstract_interface_class_IC; pure virtual function int f(); endclass
virtual class c08_abstract_interface_class_A implements c08_abstract_interface_class_IC; pure virtual task t(); virtual function int f(); return 0; endfunction endclass
class c08_abstract_interface_class_C extends c08_abstract_interface_class_A; virtual task t(); endtask endclass
module c08_abstract_interface_class_m; c08_abstract_interface_class_C c; c08_abstract_interface_class_IC i; initial begin c = new; i = c; end endmodule

class c08_class_basic_C; int x; static int cnt; function new(int v = 0); x = v; cnt++; endfunction function int get(); return x; endfunction task t(); endtask static function int count(); return cnt; endfunction endclass
module c08_class_basic_m; c08_class_basic_C c; initial begin c = new(5); c = new; $display(c.get(), c08_class_basic_C::count()); end endmodule

class c08_class_param_type_default_C #(type T = int); static function T zero(); return T'(0); endfunction endclass
module c08_class_param_type_default_m; int x; initial x = c08_class_param_type_default_C#()::zero(); endmodule

class c08_const_members_C; const int a = 1; const int b; function new(); b = 2; endfunction endclass

class c08_copy_shallow_C; int a; endclass
module c08_copy_shallow_m; c08_copy_shallow_C c1, c2; initial begin c1 = new; c2 = new c1; end endmodule

class c08_extern_methods_C; extern function int f(int a); extern task t(); extern function new(); extern static function void s(); endclass
function int c08_extern_methods_C::f(int a); return a; endfunction
task c08_extern_methods_C::t(); endtask
function c08_extern_methods_C::new(); endfunction
function void c08_extern_methods_C::s(); endfunction

class c08_final_keyword_B; virtual function void f(); endfunction endclass
class c08_final_keyword_D extends c08_final_keyword_B; function void f(); endfunction endclass

class c08_inherit_B; protected int p; virtual function void f(); endfunction function new(int a); p = a; endfunction endclass
class c08_inherit_D extends c08_inherit_B; function new(); super.new(3); endfunction virtual function void f(); super.f(); p = 1; endfunction endclass
class c08_inherit_E extends c08_inherit_B(5); endclass
module c08_inherit_m; c08_inherit_D d; c08_inherit_B b; initial begin d = new; b = d; $cast(d, b); end endmodule

interface class c08_interface_class_multi_I1; pure virtual function void a(); endclass
interface class c08_interface_class_multi_I2 extends c08_interface_class_multi_I1; pure virtual function void b(); endclass
class c08_interface_class_multi_C implements c08_interface_class_multi_I2; virtual function void a(); endfunction virtual function void b(); endfunction endclass

class c08_local_protected_access_B; local int l; protected int p; function void f(c08_local_protected_access_B o); l = o.l; endfunction endclass
class c08_local_protected_access_D extends c08_local_protected_access_B; function void g(); p = 2; endfunction endclass

class c08_nested_class_Outer; class c08_nested_class_Inner; int v; endclass
c08_nested_class_Inner i; function new(); i = new; endfunction endclass

class c08_param_class_Stack #(type T = int, int N = 8); T items[$]; function void push(T t); items.push_back(t); endfunction function T pop(); return items.pop_back(); endfunction endclass
typedef c08_param_class_Stack#(real) RS;
module c08_param_class_m; c08_param_class_Stack #(logic [7:0], 4) s; RS r; initial begin s = new; s.push(1); r = new; end endmodule

class c08_random_class_C; rand int x; randc bit [3:0] y; constraint c1 { x inside {[0:10]}; y != 0; } function void post_randomize(); endfunction endclass
module c08_random_class_m; c08_random_class_C c; initial begin c = new; void'(c.randomize()); if (!c.randomize() with { x < 5; }) ; c.c1.constraint_mode(0); c.x.rand_mode(0); end endmodule

class c08_scope_resolution_C; typedef int T; static int s; localparam int L = 3; enum {A, B} e; endclass
module c08_scope_resolution_m; c08_scope_resolution_C::T x; initial begin c08_scope_resolution_C::s = 1; x = c08_scope_resolution_C::L; x = c08_scope_resolution_C::A; end endmodule

class c08_this_super_B; int x; endclass
class c08_this_super_D extends c08_this_super_B; int x; function void f(int x); this.x = x; super.x = x; endfunction endclass

typedef class c08_typedef_class_B;
class c08_typedef_class_A; c08_typedef_class_B b; endclass
class c08_typedef_class_B; c08_typedef_class_A a; endclass

class c08_virtual_method_default_args_B; virtual function void f(int a = 1); endfunction endclass
class c08_virtual_method_default_args_D extends c08_virtual_method_default_args_B; virtual function void f(int a = 2); endfunction endclass

class c08_weak_reference_null_C; c08_weak_reference_null_C next; endclass
module c08_weak_reference_null_m; c08_weak_reference_null_C c; initial begin c = new; c.next = null; if (c.next == null) ; end endmodule
