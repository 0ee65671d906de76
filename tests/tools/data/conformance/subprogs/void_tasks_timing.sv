// Tasks with timing controls, outputs assigned after waiting, and a function called as a statement in a void cast.
module sp_task_timing;
  logic clk;
  task automatic wait_cycles(input int n, output int waited);
    waited = 0;
    repeat (n) begin @(posedge clk); waited++; end
  endtask
  function automatic int noisy(int v); $display(v); return v; endfunction
  int w;
  initial begin
    wait_cycles(3, w);
    void'(noisy(w));
  end
endmodule
