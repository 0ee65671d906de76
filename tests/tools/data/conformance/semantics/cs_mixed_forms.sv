// Valid forms, one group of lines each, analysed by every edition from 2017 on.

module x_always_ff_iff_m(input clk, en, d, output logic q); always_ff @(posedge clk iff en) q <= d; endmodule

class x_assoc_class_key_K; endclass
module x_assoc_class_key_m; int aa[x_assoc_class_key_K]; x_assoc_class_key_K k; initial begin k = new; aa[k] = 1; end endmodule

module x_bind_with_params_chk #(parameter N = 1)(input a); endmodule
module x_bind_with_params_dut(input x); endmodule
bind x_bind_with_params_dut x_bind_with_params_chk #(.N(2)) u_chk(.a(x));

module x_bit_stream_cast_m; typedef byte bytes_t[]; bytes_t b; int x; initial begin b = bytes_t'(x); x = int'(b); end endmodule

module x_cast_enum_m; typedef enum {A, B} e_t; e_t e; int i = 1; initial begin if (!$cast(e, i)) ; e = e_t'(i); end endmodule

class x_cained_method_calls_C; x_cained_method_calls_C nxt; function x_cained_method_calls_C get(); return nxt; endfunction int v; endclass
module x_cained_method_calls_m; x_cained_method_calls_C c; int x; initial x = c.get().get().v; endmodule

checker x_cecker_rand_c1(input logic clk, a); rand bit r; always_ff @(posedge clk) ; assert property (@(posedge clk) a |-> r || !r); endchecker

class x_class_handle_compare_A; endclass
class x_class_handle_compare_B extends x_class_handle_compare_A; endclass
module x_class_handle_compare_m; x_class_handle_compare_A a; x_class_handle_compare_B b; initial begin b = new; a = b; if (a == b) ; if (a != null) ; if (b inside {a}) ; end endmodule

class x_class_param_by_class_Item; endclass
class x_class_param_by_class_Fifo #(type T = x_class_param_by_class_Item); T q[$]; endclass
module x_class_param_by_class_m; x_class_param_by_class_Fifo f; x_class_param_by_class_Fifo #(x_class_param_by_class_Item) g; x_class_param_by_class_Fifo #(.T(int)) h; endmodule

class x_class_static_param_Reg #(int W = 8); static int count; logic [W-1:0] v; static function x_class_static_param_Reg #(W) make(); x_class_static_param_Reg #(W) r = new; count++; return r; endfunction endclass
module x_class_static_param_m; x_class_static_param_Reg #(4) r; initial begin r = x_class_static_param_Reg#(4)::make(); $display(x_class_static_param_Reg#(4)::count); end endmodule

typedef class x_class_typedef_forward_param_Node;
class x_class_typedef_forward_param_List; x_class_typedef_forward_param_Node head; endclass
class x_class_typedef_forward_param_Node; x_class_typedef_forward_param_Node next; int v; endclass

package x_const_func_in_range_p; function automatic int w(int n); return n + 1; endfunction endpackage
module x_const_func_in_range_m; logic [x_const_func_in_range_p::w(3)-1:0] v; endmodule

package x_enum_in_package_import_p; typedef enum {RED, GREEN} color_t; endpackage
module x_enum_in_package_import_m; import x_enum_in_package_import_p::*; color_t c = RED; initial case (c) RED: ; GREEN: ; endcase endmodule

module x_event_control_expr_m; logic [3:0] a; logic b; initial begin @(a[0]); @(posedge a[1] or negedge b); @(a or b iff b); end endmodule

module x_func_automatic_recurse_array_m; function automatic void f(ref int q[$], input int n); if (n > 0) begin q.push_back(n); f(q, n - 1); end endfunction endmodule

module x_func_return_struct_m; typedef struct packed { logic [3:0] a, b; } p_t; function automatic p_t mk(logic [3:0] x); return '{a: x, b: ~x}; endfunction p_t v; initial v = mk(4'h3); endmodule

module x_implicit_port_decl_types_m(input wire logic a, input var logic b, output var int c, input signed [3:0] d, output reg [1:0] e); endmodule

module x_inside_array_m; int arr[3] = '{1, 2, 3}; int x; logic b; initial b = x inside {arr, [5:7], 9}; endmodule

interface x_interface_param_type_ifc #(type T = int); T d; endinterface
module x_interface_param_type_m; x_interface_param_type_ifc #(.T(logic [7:0])) u(); initial u.d = 8'h1; endmodule

package x_let_in_package_p; let inc(x) = x + 1; endpackage
module x_let_in_package_m; import x_let_in_package_p::*; int y = inc(2); endmodule

module x_localparam_struct_m; typedef struct packed { logic [3:0] a; logic [3:0] b; } s_t; localparam s_t C = '{a: 4'h1, b: 4'h2}; logic [3:0] x = C.a; endmodule

module x_mixed_dims_m; logic [1:0][3:0] a [2][3]; logic [3:0] b; initial b = a[1][2][0]; endmodule

interface x_modport_task_ifc; logic a; task t(); endtask modport mp(import t, output a); endinterface
module x_modport_task_sub(x_modport_task_ifc.mp p); initial p.t(); endmodule

module x_net_delay_strength_m; wire (strong0, weak1) #(1, 2, 3) w = 1'b1; trireg (large) #(1, 2, 3) t; endmodule

module x_nonansi_port_types_m(a, b, c); input a; output reg [3:0] b; output c; wire c; integer i; endmodule

package x_package_scope_class_static_p; class x_package_scope_class_static_C; static function int f(); return 1; endfunction endclass
endpackage
module x_package_scope_class_static_m; int x = x_package_scope_class_static_p::x_package_scope_class_static_C::f(); endmodule

module x_param_unpacked_m #(parameter int P [2] = '{1, 2}); localparam int Q [2] = P; initial $display(Q[0]); endmodule

module x_process_fine_grain_m; process p[2]; initial begin for (int i = 0; i < 2; i++) fork automatic int k = i; begin p[k] = process::self(); end join_none wait fork; p[0].await(); end endmodule

class x_queue_of_class_C; int v; endclass
module x_queue_of_class_m; x_queue_of_class_C q[$]; x_queue_of_class_C c; initial begin c = new; q.push_back(c); q[0].v = 1; foreach (q[i]) q[i].v++; end endmodule

class x_randomize_inline_local_C; rand int x; endclass
module x_randomize_inline_local_m; x_randomize_inline_local_C c; int lim = 5; initial begin c = new; void'(c.randomize() with { x < local::lim; }); end endmodule

module x_string_array_method_m; string names[$]; string s; initial begin names = '{"a", "b"}; s = names[0].toupper(); names.sort(); end endmodule

module x_struct_nested_pattern_m; typedef struct { int a; struct { int b; int c[2]; } s; } t_t; t_t v; initial begin v = '{a: 1, s: '{b: 2, c: '{3, 4}}}; v.s.c[1] = 5; end endmodule

class x_super_new_args_B; int a; function new(int a); this.a = a; endfunction endclass
class x_super_new_args_D extends x_super_new_args_B; function new(); super.new(.a(3)); endfunction endclass

module x_sv_string_compare_case_m; string s; int x; initial case (s) "a": x = 1; "b", "c": x = 2; default: x = 0; endcase endmodule

module x_tagged_struct_pattern_m; typedef union tagged { struct { bit [3:0] x, y; } Add; bit [7:0] Jmp; } I; I i; initial begin i = tagged Add '{1, 2}; i = tagged Jmp 8'h1; end endmodule

class x_typedef_enum_in_class_C; typedef enum {X, Y} k_t; k_t k; function void f(); k = Y; endfunction endclass
module x_typedef_enum_in_class_m; x_typedef_enum_in_class_C::k_t v = x_typedef_enum_in_class_C::X; endmodule

module x_typedef_param_type_m #(type T = logic [3:0]); typedef T arr_t [2]; arr_t x; T y; initial y = x[0]; endmodule

module x_unique_case_inside_enum_m; typedef enum logic [1:0] {A, B, C} e_t; e_t s; logic y; always_comb unique case (s) inside A, B: y = 1; C: y = 0; endcase endmodule

interface x_vif_in_class_ifc(input clk); logic v; modport tb(output v); endinterface
class x_vif_in_class_drv; virtual x_vif_in_class_ifc.tb vif; function new(virtual x_vif_in_class_ifc.tb v); vif = v; endfunction task run(); vif.v <= 1; endtask endclass
module x_vif_in_class_m; logic clk; x_vif_in_class_ifc i(clk); x_vif_in_class_drv d; initial begin d = new(i); d.run(); end endmodule

module x_wait_order_m; event a, b, c; initial wait_order (a, b, c); endmodule
