// An interface with tasks imported through modports by name and by prototype, called by two modules through their ports.
interface if_tasks (input logic clk);
  logic [7:0] d;
  logic v;
  task automatic send(input logic [7:0] x);
    @(posedge clk);
    d <= x;
    v <= 1;
  endtask
  function automatic logic busy(); return v; endfunction
  modport producer (output d, v, import send);
  modport watcher (input d, v, import function logic busy());
endinterface
module if_tasks_prod (if_tasks.producer p);
  initial p.send(8'h5a);
endmodule
module if_tasks_watch (if_tasks.watcher w);
  logic seen;
  always_comb seen = w.busy();
endmodule
module if_tasks_top;
  logic clk;
  if_tasks bus (clk);
  if_tasks_prod pr (bus);
  if_tasks_watch wa (bus);
endmodule
