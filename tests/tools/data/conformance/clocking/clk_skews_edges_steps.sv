// Skews of every form on inputs and outputs: edge skews, edge plus delay, time literals,
// 1step, parameters, and a clocking block whose event is an expression of two signals.
`timescale 1ns/1ps
module k45_skew_forms (input logic clk, en, input logic [7:0] d, output logic [7:0] q, y);
  parameter real SK = 0.5;
  clocking cb_a @(posedge clk);
    input #1step d;
    input negedge en;
    output posedge #1 q;
    output #(SK) y;
  endclocking
  clocking cb_b @(posedge clk or negedge en);
    default input #2ps output edge;
    input d;
    output #0 q;
  endclocking
  clocking cb_c @(clk iff en);
    input #1 output #1 d;
  endclocking
  initial begin
    @(cb_a);
    cb_a.q <= cb_a.d;
    @(cb_b) cb_b.q <= cb_b.d ^ cb_c.d;
    cb_a.y <= 8'hff;
  end
endmodule
