// Clocking block checks: the default qualifier of unnamed blocks, edges in skews, the
// objects the signals stand for.
module clocking_checks(input clk, input a, input b);
  int q[$];
  logic [3:0] w;
  clocking @(posedge clk);
    input a;
  endclocking
  clocking two_edges @(posedge clk or negedge clk);
    input posedge a;
  endclocking
  clocking signals @(posedge clk);
    input nosuch;
    input q;
    input w, b;
  endclocking
  default clocking named @(posedge clk);
    input #1step a;
  endclocking
endmodule
