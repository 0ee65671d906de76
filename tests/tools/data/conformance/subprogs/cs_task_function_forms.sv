// Valid forms, one group of lines each, analysed by every edition from 2017 on.

module c13_array_formals_m; function automatic int s(int a[4]); return a[0]; endfunction function automatic void q(ref int d[$]); d.push_back(1); endfunction int arr[4]; int qq[$]; initial begin void'(s(arr)); q(qq); end endmodule

module c13_const_ref_m; function automatic int f(const ref int a[]); return a.size(); endfunction int d[]; int n; initial n = f(d); endmodule

module c13_dpi_m; import "DPI-C" function int c_add(input int a, input int b); import "DPI-C" context task c_task(); export "DPI-C" function sv_f; function int sv_f(); return 0; endfunction int r; initial r = c_add(1, 2); endmodule

module c13_func_in_const_m; function automatic int w(int n); return n * 2; endfunction localparam int W = w(4); logic [W-1:0] v; endmodule

module c13_func_return_by_name_m; function [3:0] f(input [3:0] a); f = a + 1; endfunction function int g; input int a; begin g = a; end endfunction endmodule

module c13_recursion_m; function automatic int fact(int n); return n <= 1 ? 1 : n * fact(n - 1); endfunction localparam int F = fact(5); endmodule

module c13_static_task_var_m; task t; static int cnt = 0; cnt++; endtask endmodule

module c13_task_func_m; task automatic t(input int a, output int b, inout int c, ref int d); b = a; c++; d = 0; endtask function automatic int f(int a, int b = 2); return a + b; endfunction int x, y, z; initial begin t(1, x, y, z); t(.a(1), .b(x), .c(y), .d(z)); x = f(1); x = f(.b(3), .a(1)); x = f(1, ); end endmodule

module c13_task_no_parens_m; task t; $display("x"); endtask initial t; endmodule
