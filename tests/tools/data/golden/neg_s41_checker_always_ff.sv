// The variables a checker's always_ff assigns take non-blocking assignments only: a blocking
// assignment, an increment or a blocking write in a branch is warned about; an automatic
// variable of the procedure and the always_comb of a checker are not.
checker s41_ff_clean(input logic clk, input logic a);
  logic v;
  int n;
  always_ff @(posedge clk) begin
    automatic int t;
    t = a ? 1 : 0;
    v <= a;
    n <= n + t;
  end
  always_comb begin n = 0; end
endchecker
module s41_ff_module(input logic clk, input logic a, output logic q);
  always_ff @(posedge clk) q = a;
endmodule
checker neg_s41_ff_blocking(input logic clk, input logic a);
  logic v, w, x;
  int n;
  always_ff @(posedge clk) v = a;
  always_ff @(posedge clk) begin w <= a; if (a) x = 1; end
  always_ff @(posedge clk) n++;
endchecker
