// An out-of-block body must repeat the formals of its prototype.
class ac_extern;
  extern function int same(int a, logic [3:0] b);
  extern task same_task(input int a, output int b);
  extern function int renamed(int a, int b);
endclass

function int ac_extern::same(int a, logic [3:0] b);
  return a + b;
endfunction

task ac_extern::same_task(input int a, output int b);
  b = a;
endtask

function int ac_extern::renamed(int a, int c);
  return a + c;
endfunction
