// A covergroup sampled at the start and the end of a task's execution through a block event expression.
module ze_block_event;
  int last;
  task automatic step(int v);
    last = v;
  endtask
  function void mark();
  endfunction
  covergroup cg_task @@(begin step or end step);
    coverpoint last { bins b[4] = {[0:15]}; }
  endgroup
  covergroup cg_func @@(end mark);
    coverpoint last;
  endgroup
  cg_task gt = new;
  cg_func gf = new;
  initial begin
    step(3);
    mark();
  end
endmodule
