// Every always kind: always with each event control form (edge, iff, or-lists, comma lists,
// @*, @(*), a named event, a sequence of delays), always_comb, always_latch, always_ff with
// asynchronous reset, and final blocks.
module pr_always_every (input logic clk, rst_n, en, d, output logic q, l, c);
  logic m, n;
  event tick;
  logic k;
  always @(posedge clk iff en) k <= d;
  always @(posedge clk, negedge rst_n) if (!rst_n) n <= 0; else n <= d;
  always @(edge clk or d) k <= ~k;
  logic j;
  always @* j = d;
  always @(*) begin end
  always @tick m <= 0;
  always #5 -> tick;
  always_comb c = d & en;
  always_latch if (en) l = d;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) q <= 1'b0;
    else q <= d;
  final $display("done %b", q);
  final begin
    $display("%b", m);
  end
endmodule
