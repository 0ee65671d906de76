// A program with an interface port, a clocking block, tasks and a function, driving a design through it.
interface pg_if (input logic clk);
  logic [3:0] d;
  clocking cb @(posedge clk); output d; endclocking
endinterface
program automatic pg_tasks (pg_if bus);
  task drive(logic [3:0] v); @(bus.cb); bus.cb.d <= v; endtask
  function int next(int v); return v + 1; endfunction
  initial for (int i = 0; i < 4; i = next(i)) drive(i);
endprogram
module pg_tasks_top;
  logic clk;
  pg_if bus (clk);
  pg_tasks p (bus);
endmodule
