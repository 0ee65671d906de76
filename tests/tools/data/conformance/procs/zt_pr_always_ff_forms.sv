// always_ff with one event control in its many forms: edges with or, commas, iff guards,
// a clocking block event, and nested ifs and cases without further timing.
module zt_pr_always_ff_forms(input logic clk, rst_n, en, input logic [3:0] d, output logic [3:0] q0, q1, q2, q3);
  clocking cb @(posedge clk);
    input d;
  endclocking
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) q0 <= '0;
    else if (en) q0 <= d;
  always_ff @(posedge clk, negedge rst_n) begin
    if (!rst_n) q1 <= '0;
    else case (d[1:0])
      2'b00: q1 <= q0;
      default: q1 <= ~q0;
    endcase
  end
  always_ff @(posedge clk iff en) q2 <= q2 + 1'b1;
  always_ff @(cb) q3 <= cb.d;
endmodule
