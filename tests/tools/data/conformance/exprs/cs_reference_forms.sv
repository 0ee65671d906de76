// Valid forms, one group of lines each, analysed by every edition from 2017 on.

module y_decl_before_stmt_m; initial begin int x; int y; x = 1; y = x; end endmodule

module y_ref_type_matc_m; function automatic void f(ref int a); a = 1; endfunction int b; initial f(b); endmodule
