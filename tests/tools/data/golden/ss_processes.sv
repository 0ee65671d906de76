// Process checks: the event controls of always_ff, timing in a final block, and the
// procedures that are silent.
module ss_processes(input clk, a, d, output logic q, output logic y, output logic z);
  always_ff @(posedge clk) @(posedge a) q <= 1;
  always_ff q <= d;
  always_ff @(posedge clk) z <= d;
  always_comb y = a;
  final begin #1; q = 0; end
  final begin
    @(posedge clk);
    q <= 0;
    wait (a);
    #1 q = 1;
  end
  final fork #1 q = 0; join_none
  always_comb begin @(posedge clk) y = a; end
endmodule
