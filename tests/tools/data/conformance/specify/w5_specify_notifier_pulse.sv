// PATHPULSE$ specparams, timing checks with notifiers, conditioned events, delayed signals
// and edge lists, edge-sensitive paths on any edge.
module w5_spec_notifier(input clk, d, en, output q);
  reg notifier;
  specify
    specparam PATHPULSE$ = (1, 2);
    specparam PATHPULSE$clk$q = 3;
    $setup(d, posedge clk &&& en, 1, notifier);
    $hold(posedge clk, d &&& en, 1, notifier);
    $setuphold(posedge clk, d, 1, 1, notifier, , , dclk, dd);
    $recrem(posedge clk, d, 1, 1, notifier);
    $removal(posedge clk, d, 1);
    $timeskew(posedge clk, negedge clk, 1);
    $fullskew(posedge clk, negedge clk, 1, 1);
    $width(negedge clk, 2, 0, notifier);
    $period(edge[01, 10] clk, 10);
    (clk => q) = 1;
    (posedge clk => (q : d)) = 2;
    (edge clk => (q : d)) = 1;
  endspecify
  reg q_r; always @(posedge clk) q_r <= d; assign q = q_r;
endmodule
