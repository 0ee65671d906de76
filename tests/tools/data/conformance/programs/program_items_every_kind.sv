// Program items: attributed null items, parameters of both kinds, a specparam, a
// concurrent assertion, generate constructs of every form, and a checker.
program pie_prog #(parameter int N = 2) (input logic clk, input logic [3:0] v);
  (* note = "spacer" *) ;
  localparam int M = N * 2;
  parameter int K = 3;
  specparam tRISE = 1.5;
  a_v: assert property (@(posedge clk) v != 4'hf);
  generate
    if (N > 1) begin : g_big
      initial $display("big");
    end
  endgenerate
  if (M == 4) begin : g_four
    initial $display("four");
  end else begin : g_not_four
    initial $display("not four");
  end
  case (K)
    3: begin : g_three
      initial $display("three");
    end
    default: ;
  endcase
  for (genvar i = 0; i < N; i++) begin : g_loop
    initial $display("loop %0d", i);
  end
  checker pie_chk (input logic a, input logic ck);
    cover property (@(posedge ck) a);
  endchecker
endprogram
module pie_top;
  logic clk;
  logic [3:0] v;
  pie_prog #(2) p (.clk, .v);
endmodule
