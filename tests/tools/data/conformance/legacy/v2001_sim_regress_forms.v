// Forms of the simulator-regression kind: display formats of every letter with widths
// and %m, @* and wait, disabling named blocks and tasks, named events, fork and join
// inside a task, hierarchical task calls, real parameters, specparams as module items,
// implicit nets from connections and wires with delays.
module vsr_leaf (input i, output o);
  assign o = ~i;
  task poke;
    input [3:0] v;
    $display("%m poked %h", v);
  endtask
endmodule
module vsr_top;
  parameter real SCALE = 2.5;
  parameter SHIFT = SCALE * 2;
  specparam tPD = 1.2;
  reg [7:0] r = 8'd65;
  reg go;
  integer k;
  event ping;
  wire #(1:2:3, 4) slow = go;
  wire #2 fast;
  vsr_leaf u (.i(go), .o(implicit_o));
  assign fast = implicit_o;
  task pair_up;
    output integer x;
    fork
      #1 x = 1;
      #2 x = x + 1;
    join
  endtask
  always @* k = r;
  initial begin : runner
    go = 0;
    fork : waiter
      wait (go) $display("go seen");
      #5 disable waiter;
    join
    -> ping;
    u.poke(4'hc);
    pair_up(k);
    $display("%b %o %d %h %c %s %e %f %g %t %v %m %%", r, r, r, r, r, "str", SCALE, SCALE, SCALE, $time, go);
    $display("%5d|%-5d|%05d|%0h|%10s|%.3f", r, r, r, r, "pad", SCALE);
    $write("%l %u %z\n", r, r);
    disable runner;
  end
  always @(ping) go = 1;
endmodule
