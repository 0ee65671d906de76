// hdlx2: -m v2001
// Outside SystemVerilog a function may hold neither a timing control nor a non-blocking
// assignment.
module ss_function_timing_v2001(input a);
  reg x;
  function f1; input i; begin x <= #1 i; f1 = i; end endfunction
  function f2; input i; begin #2 f2 = i; end endfunction
  function f3; input i; begin @(a) f3 = i; end endfunction
  function f4; input i; begin wait (a) f4 = i; end endfunction
  function f5; input i; begin f5 = i; end endfunction
endmodule
