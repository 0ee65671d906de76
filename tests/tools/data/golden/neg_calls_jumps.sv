// Calls whose callee or arguments do not fit, jumps with nowhere to go, timing controls
// in functions and disable of what is no task or block.
module neg_calls_jumps(input c);
  int x;
  task t(input int a); endtask
  task bare; endtask
  function int f(int a); return a; endfunction
  function void v; endfunction
  task o(output int a); a = 1; endtask
  initial x = bare();
  initial x = v();
  initial x = f(.a(1), .a(2));
  initial t(.q(1));
  initial o(3);
  initial disable x;
  task jumps; break; endtask
  function int loops(int a); continue; return a; endfunction
  function void waits_event; @(posedge c); endfunction
  function void waits_level; wait (c); endfunction
  function void waits_fork; wait fork; endfunction
  always @(c) break;
endmodule
