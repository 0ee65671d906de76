// Sequence match items calling tasks, void functions, system tasks and class methods while local variables accumulate.
module ze_match_tasks (input logic clk, a, input logic [7:0] d);
  class log_c;
    static int lines;
    static function void add(int v); lines += v; endfunction
  endclass
  task automatic note(int v); endtask
  function automatic void mark(int v); endfunction
  property p_sum;
    int s = 0;
    @(posedge clk) (a, s = d, note(s)) ##1 (a, s += d, mark(s), $display("sum %0d", s)) ##1 (1, log_c::add(s)) |-> s < 512;
  endproperty
  assert property (p_sum);
endmodule
