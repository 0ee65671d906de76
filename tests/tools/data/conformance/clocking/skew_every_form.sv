// Clocking skews of every form: #1step, edges alone, edges with a delay, time literals, a
// parameter delay, a default skew pair and one default direction only.
module ck_skew_forms (input logic clk, input logic [7:0] d_in, output logic [7:0] d_out, inout wire io);
  parameter int P = 2;
  clocking cb_a @(posedge clk);
    default input #1step output #0;
    input d_in;
    output d_out;
  endclocking
  clocking cb_b @(negedge clk);
    default output negedge;
    input posedge d_in;
    input #P early = d_in;
    output negedge #1 late = d_out;
    inout io;
  endclocking
  clocking cb_c @(posedge clk);
    default input #1ns;
    input edge #2ps din2 = d_in;
    input #(P + 1) din3 = d_in;
  endclocking
  initial begin
    @(cb_a);
    cb_a.d_out <= cb_a.d_in;
    @(cb_b) cb_b.late <= cb_b.early ^ cb_c.din2;
  end
endmodule
