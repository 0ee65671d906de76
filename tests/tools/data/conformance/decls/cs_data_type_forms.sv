// Valid forms, one group of lines each, analysed by every edition from 2017 on.

module c06_casting_m; typedef logic [7:0] b_t; int i; logic [7:0] a; real r; initial begin a = b_t'(i); i = int'(r); a = 8'(i); i = signed'(a); i = unsigned'(a); r = real'(i); i = $cast(a, i); end endmodule

module c06_enum_methods_m; typedef enum logic [1:0] {A, B, C} e_t; e_t e; int n; initial begin e = e.first(); e = e.next(); e = e.prev(2); e = e.last(); n = e.num(); $display(e.name()); end endmodule

module c06_enum_ranges_m; typedef enum {R[3], G[2:4]=5, B} e_t; e_t x; initial x = R0; initial x = G2; initial x = B; endmodule

module c06_interconnect_s(input logic a); endmodule
module c06_interconnect_m; interconnect w; c06_interconnect_s u(.a(w)); endmodule

module c06_let_m; let max(a,b) = a > b ? a : b; int x; initial x = max(1, 2); endmodule

module c06_nets_all_m; wire a; tri b; wand c; wor d; triand e; trior f; tri0 g; tri1 h; supply0 i; supply1 j; trireg k; uwire l; wire logic [3:0] n; tri logic o; endmodule

module c06_nettype_m; nettype logic [3:0] n4; n4 x; nettype real rn; rn y; endmodule

package c06_nettype_resolve_p; function automatic real sumr(input real d[]); real s = 0; foreach (d[i]) s += d[i]; return s; endfunction endpackage
module c06_nettype_resolve_m; import c06_nettype_resolve_p::*; nettype real rsum with sumr; rsum w; assign w = 1.0; assign w = 2.0; endmodule

module c06_param_types_m #(parameter type T = int, parameter int W = 4, parameter logic [W-1:0] V = '1, parameter real R = 1.5, parameter string S = "x"); T t; endmodule

module c06_specparam_m(input a, output b); specparam tRise = 1, tFall = 2; specify (a => b) = (tRise, tFall); endspecify endmodule

module c06_string_methods_m; string s = "abc"; int n; byte c; initial begin n = s.len(); s.putc(0, "x"); c = s.getc(1); s = s.toupper(); s = s.tolower(); n = s.compare("x"); n = s.icompare("x"); s = s.substr(0,1); n = s.atoi(); n = s.atohex(); n = s.atooct(); n = s.atobin(); s.itoa(5); s.hextoa(5); s.octtoa(5); s.bintoa(5); s.realtoa(1.0); end endmodule

module c06_type_op_m; int a; var type(a) b; type(a) c; initial b = c; parameter type T = type(a); endmodule

module c06_typedef_forward_m; typedef c_t; typedef struct { int a; } c_t; c_t v; typedef enum e_t; typedef enum {A,B} e_t; endmodule

module c06_var_init_and_assign_m; logic a = 0; initial a = 1; endmodule

module c06_var_lifetime_m; task automatic t; int x = 1; endtask function static int f; static int y = 2; return y; endfunction endmodule

module c06_var_types_m; bit a; logic b; reg c; byte d; shortint e; int f; longint g; integer h; time i; real j; shortreal k; realtime l; string s; chandle ch; event ev; int unsigned u; byte signed bs; logic signed [3:0] ls; endmodule

module c06_void_fn_m; function void f(); endfunction initial f(); endmodule
