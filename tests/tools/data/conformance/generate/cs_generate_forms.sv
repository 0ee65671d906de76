// Valid forms, one group of lines each, analysed by every edition from 2017 on.

module c27_generate_m #(parameter N = 4, parameter MODE = 1); genvar i; generate for (i = 0; i < N; i = i + 1) begin : g wire w; end endgenerate for (genvar j = 0; j < N; j++) begin : h logic l; end if (MODE == 1) begin : a wire x; end else if (MODE == 2) begin : b end else begin : c end case (MODE) 0: begin : c0 end 1, 2: ; default: begin : cd end endcase assign g[0].w = h[1].l; endmodule

module c27_generate_decl_in_loop_m; for (genvar i = 0; i < 3; i++) begin : g localparam int K = i * 2; logic [K:0] v; end endmodule

module c27_generate_nested_m; for (genvar i = 0; i < 2; i++) begin : o for (genvar j = 0; j < 2; j++) begin : n wire w; if (i == j) begin : d assign w = 1; end end end endmodule

module c27_generate_same_name_brances_m #(P = 1); if (P) begin : blk wire a; end else begin : blk wire b; end endmodule
