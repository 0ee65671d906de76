// A named argument with empty parentheses (.a()) binds its formal and gives it no value: the
// formal takes its default, and a formal without one is left unconnected (also for a
// constructor and a covergroup). The first module leaves only formals with defaults open,
// and passes the others by name and by position: it stays silent.
module s48_open_clean;
  function automatic int f(int a, int b = 2);
    return a + b;
  endfunction
  task automatic t(input int a = 1, output int b);
    b = a;
  endtask
  class c;
    function new(int a, int b = 1);
    endfunction
  endclass
  covergroup cg(int a, int b = 2);
  endgroup
  int n;
  c h;
  cg g = new(.a(1), .b());
  initial begin
    n = f(.a(1), .b());
    n = f(1, );
    t(.a(), .b(n));
    t(, n);
    h = new(.a(1), .b());
  end
endmodule
module s48_open_function_formal;
  function automatic int f(int a);
    return a;
  endfunction
  int n;
  initial n = f(.a());
endmodule
module s48_open_task_formal;
  task automatic t(input int a, input int b = 1);
  endtask
  initial t(.a(), .b(2));
endmodule
module s48_open_second_formal;
  function automatic int f(int a, int b);
    return a + b;
  endfunction
  int n;
  initial n = f(.a(1), .b());
endmodule
module s48_open_constructor_formal;
  class c;
    function new(int a);
    endfunction
  endclass
  c h;
  initial h = new(.a());
endmodule
module s48_open_covergroup_formal;
  covergroup cg(int a);
  endgroup
  cg g = new(.a());
endmodule
