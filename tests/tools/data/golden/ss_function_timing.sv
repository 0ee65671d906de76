// Functions and the tasks they call: a task that waits is an error, one that does not a
// warning, and both are silent in a fork ... join_none.
module ss_function_timing(input a);
  int x;
  task waits; #5; endtask
  task deep; waits; endtask
  task quick; x = 1; endtask
  function void f1(); x <= #1 1; endfunction
  function void f2(); waits; endfunction
  function void f3(); deep; endfunction
  function void f4(); quick; endfunction
  function void f5(); fork waits; quick; #1 x = 2; join_none endfunction
  function void f6(); fork quick; join endfunction
  function void f7(); x <= 1; endfunction
endmodule
