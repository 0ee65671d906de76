// Out-of-block methods of a parameterised class, with the class parameters in the return type
// and in the argument list, and a static out-of-block task.
module cls_oob_param;
  class table_t #(type K = int, int N = 8);
    K keys [N];
    extern function K first();
    extern function void fill(input K seed, input int count = N);
    extern static task pause(int cycles);
  endclass
  function table_t::K table_t::first();
    return keys[0];
  endfunction
  function void table_t::fill(input K seed, input int count = N);
    for (int i = 0; i < count && i < N; i++) keys[i] = seed + K'(i);
  endfunction
  task table_t::pause(int cycles);
    repeat (cycles) #1;
  endtask
  table_t #(byte, 4) t;
  initial begin
    t = new;
    t.fill(8'd3);
    table_t#(byte, 4)::pause(2);
    $display("%0d", t.first());
  end
endmodule
