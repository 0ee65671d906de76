// Valid forms, one group of lines each, analysed by every edition from 2017 on.

module c12_assert_immediate_m; int a; initial begin assert (a == 0) else $error("bad"); assume (a >= 0); cover (a == 1); assert #0 (a); assert final (a); a0: assert (a) $display("ok"); else $fatal(1, "x"); end endmodule

module c12_case_matces_m; typedef union tagged { struct { int a; int b; } Pair; void None; } t_t; t_t v; int x; initial case (v) matches tagged Pair '{.p, .q} &&& (p > 0): x = p + q; tagged None: x = 0; endcase endmodule

module c12_if_forms_m; logic [1:0] a; int x; initial begin unique if (a == 0) x = 1; else if (a == 1) x = 2; else x = 3; priority if (a[0]) x = 0; unique0 if (a[1]) x = 1; if (a) begin end else ; end endmodule

module c12_jumps_in_func_m; function automatic int f(int n); for (int i = 0; i < n; i++) begin if (i == 3) return i; if (i == 1) continue; end return -1; endfunction endmodule

module c12_labels_m; initial begin lbl: begin end lbl2: for (int i = 0; i < 2; i++) ; lbl3: if (1) ; end endmodule

module c12_loops_m; int a[3]; int i; initial begin for (int j = 0, k = 1; j < 3; j++, k += 2) ; for (i = 0; i < 3; i = i + 1) ; for (;;) break; while (i) i--; do i++; while (i < 5); repeat (3) ; forever begin break; end foreach (a[n]) a[n] = n; for (int j = 0; j < 3; j++) begin if (j == 1) continue; end end endmodule

module c12_statement_labels_end_m; initial begin : outer begin : inner end : inner end : outer endmodule
