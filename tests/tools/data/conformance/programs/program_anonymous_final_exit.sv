// A program with ports and a clocking block, tasks and functions inside it, $exit ending it
// early, a final block, and an anonymous program in a package holding shared tasks.
package pg_shared_pkg;
  program;
    task automatic wait_cycles(ref logic clk, input int n);
      repeat (n) @(posedge clk);
    endtask
    function automatic int scaled(int v); return v * 4; endfunction
  endprogram
endpackage
program pg_early_exit (input logic clk, output logic start);
  import pg_shared_pkg::*;
  int rounds;
  clocking cb @(posedge clk); output start; endclocking
  function bit done(); return rounds >= scaled(2); endfunction
  initial begin
    cb.start <= 1'b1;
    while (!done()) begin
      @(cb);
      rounds++;
    end
    if (rounds > 0) $exit;
  end
  final $display("program ran %0d rounds", rounds);
endprogram
module pg_early_top;
  logic clk = 0, start;
  always #1 clk = ~clk;
  pg_early_exit p (clk, start);
endmodule
