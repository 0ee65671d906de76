// Valid forms, one group of lines each, analysed by every edition from 2017 on.

module l_array_literal_lrm_m; int n[1:2][1:3] = '{'{0,1,2},'{3{4}}}; int n2[1:2][1:6] = '{2{'{3{4, 5}}}}; typedef int triple [1:3]; triple b = '{1:1, default:0}; endmodule

(* foo = 1 + 2, bar *) module l_attr_expr_value_m; (* x = "s" *) logic a; endmodule

module l_attr_operator_m; logic [3:0] a, b, c; assign c = a + (* mode = "cla" *) b; endmodule

module l_candle_ops_m; chandle h1, h2; initial begin h1 = null; h2 = h1; if (h1 == h2) ; if (h1 != null) ; if (h1) ; if (!h1) ; if (h1 && h2) ; end endmodule

typedef class l_class_forward_param_C2;
class l_class_forward_param_C1; l_class_forward_param_C2 #(8) h; endclass
class l_class_forward_param_C2 #(int N = 4); endclass

class l_class_method_outside_type_C; typedef int T; extern function T f(); endclass
function l_class_method_outside_type_C::T l_class_method_outside_type_C::f(); return 0; endfunction

module l_const_cast_m; int x; initial begin x = const'(5); x = int'(2.0 * 3.0); x = shortint'({8'hFA, 8'hCE}); x = 17'(x - 2); end endmodule

class l_constraint_foreac_nested_C; rand int m[2][3]; constraint k { foreach (m[i, j]) m[i][j] inside {[0:9]}; foreach (m[i]) m[i].sum() < 20; } endclass

module l_enum_ranges_lrm_m; typedef enum {add = 10, sub[5], jmp[6:8]} E1; E1 e; initial e = sub3; typedef enum {bronze = 3, silver, gold} medal_t; medal_t md = gold; enum bit [3:0] {bronze2 = 'h3, silver2, gold2 = 'h5} medal4; endmodule

module l_event_ops_m; event e1, e2; initial begin e2 = e1; e1 = null; if (e1 == e2) ; if (e1 != null) ; if (e1) ; end endmodule

module l_func_output_unpacked_m; function automatic void f(output int o[2]); o = '{1, 2}; endfunction int x[2]; initial f(x); endmodule

module l_func_return_array_m; typedef int arr_t[3]; function automatic arr_t f(); return '{1, 2, 3}; endfunction arr_t a; initial a = f(); endmodule

module l_implicit_decl_lrm_m(input a, b, output c); wire n; assign n = a & b; assign c = n; l_implicit_decl_lrm_sub s1(.p(imp1)); endmodule
module l_implicit_decl_lrm_sub(input p); endmodule

module l_integer_literals_lrm_m; logic [31:0] a [12]; initial begin a[0] = 659; a[1] = 'h 837FF; a[2] = 'o7460; a[3] = 4'b1001; a[4] = 5 'D 3; a[5] = 3'b01x; a[6] = 12'hx; a[7] = 16'hz; a[8] = -8 'd 6; a[9] = 4 'shf; a[10] = -4 'sd15; a[11] = 16'sd?; end endmodule

interface class l_interface_class_param_PutImp #(type PUT_T = logic); pure virtual function void put(PUT_T a); endclass
class l_interface_class_param_Fifo #(type T = logic) implements l_interface_class_param_PutImp #(T); virtual function void put(T a); endfunction endclass

typedef struct { real field1; bit field2; } T;
function automatic T Tsum(input T driver[]); Tsum.field1 = 0.0; foreach (driver[i]) Tsum.field1 += driver[i].field1; endfunction
nettype T wTsum with Tsum;
module l_nettype_struct_m; wTsum w; endmodule

module l_param_dollar_m #(parameter int MAX = $) (); initial if ($isunbounded(MAX)) $display("unbounded"); endmodule

module l_randomize_std_m; int a, b; initial begin if (std::randomize(a, b) with { a < b; b < 10; }) ; if (randomize(a)) ; end endmodule

module l_real_literals_lrm_m; real r [6]; initial begin r[0] = 1.2; r[1] = 0.1; r[2] = 2394.26331; r[3] = 1.2E12; r[4] = 1.30e-2; r[5] = 236.123_763_e-12; end endmodule

class l_soft_dist_solve_C; rand bit [3:0] a, b; constraint x { soft a dist {0 := 1, [1:15] :/ 1}; solve a before b; b < a; } endclass

module l_static_auto_lrm_m; int svar1 = 1; initial begin static int svar2 = 2; automatic int avar = 3; for (int i = 0; i < 3; i++) begin automatic int loop3 = 0; end end endmodule

module l_string_escapes_m; string s = "\v\f\a\x41\101\"\\\t\n"; endmodule

module l_string_ops_lrm_m; string s1 = "hello", s2; byte b; initial begin s2 = {s1, " world"}; b = s1[0]; s1[0] = "H"; s2 = {4{"ab"}}; if (s1 inside {"a", "b"}) ; s2 = s1.substr(1, 3); end endmodule

module l_struct_literal_lrm_m; typedef struct {int a; shortreal b;} ab; ab c; ab abarr[1:0] = '{'{1, 1.0}, '{2, 2.0}}; initial begin c = '{0, 0.0}; c = '{a:0, b:0.0}; c = '{default:0}; c = ab'{int:1, shortreal:1.0}; end endmodule

module l_type_compat_m; typedef bit node; node [2:0] X; bit signed [2:0] Y; int A[2][3]; int B[0:1][1:3]; initial begin A = B; X = Y; end endmodule

class l_typedef_class_param_type_C #(parameter p = 2); typedef logic [p-1:0] T; endclass
module l_typedef_class_param_type_m; l_typedef_class_param_type_C#(4)::T v; typedef l_typedef_class_param_type_C#(8)::T t8; t8 w; endmodule

interface l_typedef_interface_based_intf_i; typedef int data_t; endinterface
module l_typedef_interface_based_sub(l_typedef_interface_based_intf_i p); typedef p.data_t my_data_t; my_data_t data; endmodule

module l_vector_negative_range_m; logic [0:-1] a; logic [-1:-4] b; logic signed [31:0] c; endmodule
