module cl_extern;
  class Counter;
    int value;
    extern function new(int start = 0);
    extern function void inc();
    extern virtual task tick(int n);
    extern static function int zero();
    extern protected function int peek();
  endclass
  function Counter::new(int start = 0);
    value = start;
  endfunction
  function void Counter::inc();
    value++;
  endfunction
  task Counter::tick(int n);
    repeat (n) #1 inc();
  endtask
  function int Counter::zero();
    return 0;
  endfunction
  function int Counter::peek();
    return value;
  endfunction
  Counter c;
  initial begin
    c = new(3);
    c.inc();
    c.tick(2);
  end
endmodule
