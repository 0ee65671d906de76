// Covergroups sampled at the start and end of tasks and functions through block events, on
// an or of block events, and on signals reached by hierarchical names.
module cv_block_events (input logic clk);
  logic [3:0] level;
  cv_block_child child (clk);
  task automatic transfer(int n);
    repeat (n) @(posedge clk) level++;
  endtask
  function automatic int peek(); return level; endfunction
  covergroup cg_start @@(begin transfer);
    coverpoint level;
  endgroup
  covergroup cg_either @@(end transfer or begin peek);
    coverpoint level { bins low = {[0:7]}; bins high = {[8:15]}; }
  endgroup
  covergroup cg_hier @(posedge clk);
    coverpoint child.state;
    coverpoint cv_block_events.child.state iff (child.busy);
  endgroup
  cg_start c1 = new;
  cg_either c2 = new;
  cg_hier c3 = new;
  initial begin
    transfer(3);
    void'(peek());
  end
endmodule
module cv_block_child (input logic clk);
  logic [1:0] state;
  logic busy;
  always @(posedge clk) begin
    state <= state + 1;
    busy <= state != 0;
  end
endmodule
