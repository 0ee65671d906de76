// Clocking-block names as clocks of assertions and sampled functions, events on clockvars,
// and expect statements with disable iff and a clocking-block clock.
module za_clocking_block_events_sva (input logic clk, rst, input logic [3:0] st, input logic go);
  clocking za_cbe @(posedge clk);
    input st, go;
  endclocking
  clocking za_cbn @(negedge clk);
    input #1step go;
  endclocking
  assert property (@(za_cbe) za_cbe.go |=> za_cbe.st != 4'd0);
  assert property (@(za_cbe) $rose(za_cbe.go) |-> $past(za_cbe.st, 1, 1'b1, @(za_cbn)) == za_cbe.st);
  assert property (@(posedge clk) $rose(go, @(za_cbn)) |-> $stable(st, @(za_cbe)));
  cover property (@(za_cbn) za_cbn.go ##1 !za_cbn.go);
  int edges;
  always @(za_cbe.go) edges++;
  initial begin
    @(za_cbn.go);
    expect (@(za_cbe) disable iff (rst) za_cbe.go ##[1:3] za_cbe.st == 4'd5)
      else $error("no state five");
    za_ex2: expect (@(posedge clk) disable iff (!rst) go [->2]);
  end
endmodule
