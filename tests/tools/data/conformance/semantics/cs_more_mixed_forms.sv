// Valid forms, one group of lines each, analysed by every edition from 2017 on.

module z_assoc_foreac_string_m; int aa[string]; initial begin aa["a"] = 1; foreach (aa[k]) $display("%s %0d", k, aa[k]); end endmodule

module z_attr_on_stmt_m; logic a, b; always @* begin (* parallel_case *) case (a) 1'b0: b = 0; default: b = 1; endcase (* mark *) b = a; end endmodule

module z_bins_with_m(input clk, logic [7:0] a); covergroup cg @(posedge clk); coverpoint a { bins even[] = {[0:15]} with (item % 2 == 0); bins seq = (1, 2 => 3, 4); bins any = (5 [-> 2]); illegal_bins bad = (6 => 7 [= 2]); } endgroup endmodule

module z_bit_stream_struct_m; typedef struct packed { logic [3:0] a; logic [3:0] b; } s_t; s_t s; logic [7:0] v; initial begin v = s; s = v; {>>{s}} = v; end endmodule

module z_cast_type_op_m; int a; logic [7:0] b; initial begin b = type(b)'(a); a = $bits(type(b)); end endmodule

checker z_cecker_default_clk_c(logic a, b); default clocking @($global_clock); endclocking assert property (a |=> b); endchecker

class z_class_constraint_inheritance_B; rand int a; constraint c { a > 0; } endclass
class z_class_constraint_inheritance_D extends z_class_constraint_inheritance_B; constraint c { a > 5; } constraint d { a < 10; } endclass

package z_class_in_package_extends_other_pkg_a; class z_class_in_package_extends_other_pkg_B; virtual function int f(); return 0; endfunction endclass
endpackage
package z_class_in_package_extends_other_pkg_b; import z_class_in_package_extends_other_pkg_a::*; class z_class_in_package_extends_other_pkg_D extends z_class_in_package_extends_other_pkg_B; virtual function int f(); return 1; endfunction endclass
endpackage
module z_class_in_package_extends_other_pkg_m; z_class_in_package_extends_other_pkg_b::z_class_in_package_extends_other_pkg_D d; z_class_in_package_extends_other_pkg_a::z_class_in_package_extends_other_pkg_B x; initial begin d = new; x = d; end endmodule

virtual class z_class_pure_constraint_B; rand int a; pure constraint p; endclass
class z_class_pure_constraint_D extends z_class_pure_constraint_B; constraint p { a == 1; } endclass

class z_class_static_constraint_C; rand int a; static constraint s { a < 100; } endclass

module z_const_expr_functions_m; localparam int A [3] = '{1, 2, 3}; localparam int S = A[1] + $size(A); localparam logic [7:0] M = {4'h1, 4'h2}; localparam int B = M[3:0]; endmodule

class z_covergroup_in_class_sample_args_C; covergroup cg with function sample(int v); coverpoint v; endgroup function new(); cg = new; endfunction function void f(int x); cg.sample(x); endfunction endclass

module z_covergroup_options_m(input clk, logic [3:0] a); covergroup cg @(posedge clk); option.name = "cg"; option.weight = 2; type_option.goal = 90; option.comment = "x"; cp: coverpoint a { option.auto_bin_max = 4; } endgroup cg c = new; endmodule

module z_disable_task_m; task t; #10; endtask initial begin fork t; join_none #1 disable t; end endmodule

module z_enum_methods_loop_m; typedef enum {A, B, C} e_t; e_t e; initial begin e = e.first; do begin $display(e.name); e = e.next; end while (e != e.first); end endmodule

module z_func_output_default_lifetime_m; function automatic void f(input int a, output int b, input int c = 3); b = a + c; endfunction int o; initial f(1, o); endmodule

module z_generate_localparam_m #(parameter N = 3); for (genvar i = 0; i < N; i++) begin : g localparam W = i + 1; logic [W-1:0] r; end assign g[0].r = '0; endmodule

module z_hier_in_generate_s; logic q; endmodule
module z_hier_in_generate_m; for (genvar i = 0; i < 2; i++) begin : g z_hier_in_generate_s u(); end logic y; assign y = g[1].u.q; endmodule

class z_implication_constraint_set_C; rand bit m; rand int a; constraint k { m -> { a > 1; a < 4; } } endclass

module z_implicit_wire_assign_m(input a, b); assign w = a & b; and (v, a, b); endmodule

interface z_interface_generic_modport_ifc; logic a; modport mp(input a); endinterface
module z_interface_generic_modport_s(interface.mp p); endmodule
module z_interface_generic_modport_m; z_interface_generic_modport_ifc i(); z_interface_generic_modport_s u(.p(i)); endmodule

interface z_interface_with_function_port_ifc; logic [3:0] v; function automatic logic [3:0] inv(); return ~v; endfunction endinterface
module z_interface_with_function_port_s(z_interface_with_function_port_ifc p); logic [3:0] y; assign y = p.inv(); endmodule

module z_mixed_param_list_m #(parameter A = 1, B = 2, localparam C = A + B, parameter type T = int, int D = 4) (); T t; endmodule

module z_named_event_hier_s; event e; endmodule
module z_named_event_hier_m; z_named_event_hier_s u(); initial -> u.e; initial @(u.e); endmodule

interface z_nested_interface_inner; logic x; endinterface
interface z_nested_interface_outer; z_nested_interface_inner i(); endinterface
module z_nested_interface_m; z_nested_interface_outer o(); assign o.i.x = 1; endmodule

module z_packed_struct_signed_m; typedef struct packed signed { logic [3:0] hi; logic [3:0] lo; } s_t; s_t s; int x; initial begin s = -8'sd1; x = s; end endmodule

module z_queue_slices_m; int q[$] = '{1, 2, 3}; int r[$]; initial begin r = q[0:1]; r = q[1:$]; q[0] = q[$]; q = {q[0], 5, q[1:$]}; end endmodule

class z_rand_array_size_C; rand int d[]; constraint k { d.size() inside {[1:4]}; foreach (d[i]) d[i] == i; } endclass

module z_real_in_conditions_m; real r; int i; initial begin if (r) i = 1; while (r > 0.5) r = r / 2; i = r ? 1 : 0; end endmodule

module z_struct_array_member_m; typedef struct { logic [3:0] f[2]; } s_t; s_t s[2]; initial begin s[0].f[1] = 4'h3; s[1] = s[0]; end endmodule

program automatic z_sv_program_clocking_p(input logic clk, output logic req); default clocking cb @(posedge clk); output req; endclocking initial begin cb.req <= 1; ##2 cb.req <= 0; end endprogram

module z_task_timing_m; logic clk; task automatic wait_n(int n); repeat (n) @(posedge clk); #1; endtask initial wait_n(3); endmodule

module z_typed_let_m; let add(int a, int b = 1) = a + b; int x = add(2); endmodule

module z_typed_seq_formals_m(input clk, logic [3:0] d); sequence s(logic [3:0] v, int n); d == v ##n d != v; endsequence assert property (@(posedge clk) s(4'h1, 2)); endmodule

module z_unpacked_concat_m; int a[3]; int b[$]; initial begin a = {1, 2, 3}; b = {a, 4}; end endmodule

module z_vectored_scalared_m; wire vectored [7:0] a; tri1 scalared [3:0] b; wire signed [3:0] c; endmodule

module z_wildcard_case_eq_m; logic [3:0] a; logic b; initial begin b = a ==? 4'b1?0x; b = a !=? 4'bzz00; end endmodule
