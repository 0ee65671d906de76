// Rarer alternatives of the DPI grammar: an import without a formal list, an imported task
// without one, formals of packed open and mixed sized and open dimensions, imports in an
// interface and a program and in a generate block, and an export of a task from a program.
interface dp_alts_if;
  import "DPI-C" function int if_counter;
  int seen;
  function void bump(); seen = if_counter(); endfunction
endinterface
program dp_alts_prog;
  import "DPI-C" task prog_wait;
  export "DPI-C" task prog_step;
  task prog_step(); #1; endtask
  initial prog_wait;
endprogram
module dp_alts #(parameter bit USE_C = 1);
  import "DPI-C" function void mixed_dims(input logic [3:0] grid [][2], output bit [] flags);
  import "DPI-C" function longint unsigned_ticks();
  dp_alts_if bus ();
  logic [3:0] g [3][2];
  bit [7:0] f;
  if (USE_C) begin : g_c
    import "DPI-C" function int gen_only(int v);
    initial $display("%0d", gen_only(2));
  end
  initial begin
    mixed_dims(g, f);
    bus.bump();
    $display("%0d", unsigned_ticks());
  end
endmodule
