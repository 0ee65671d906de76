// mode: v95
// Verilog-95 timing forms: intra-assignment delays and events, repeated event controls
// inside assignments, min:typ:max delays, event controls on named events and edges,
// waits, and procedural assign/force on registers and nets.
macromodule vit_top (clk, d, q);
  input clk, d;
  output q;
  reg q, r1, r2, r3;
  wire w;
  event tick;
  time t0;
  real ratio;
  integer n;
  assign #(1:2:3) w = d;
  initial begin
    r1 = #5 d;
    r2 <= @(posedge clk) d;
    r3 <= repeat (2) @(negedge clk) d;
    q = #(2:3:4) r1;
    @(tick or posedge clk) r1 = 0;
    wait (r1 == 0) r2 = 1;
    repeat (3) @(posedge clk);
    t0 = $time;
    ratio = 1.5;
    n = -7;
    assign r3 = d;
    #1 deassign r3;
    force w = 1'b0;
    #1 release w;
    -> tick;
  end
endmodule
