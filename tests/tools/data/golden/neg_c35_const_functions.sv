// Functions called where a constant is needed that read an object, call a system function
// that is no conversion, math function or query, or call a function that does so. A function
// declared before its use is refused at the call; one declared after it at its declaration.
module neg_c35_const_functions;
  int count;
  function automatic int reads_var(int a); return a + count; endfunction
  function automatic int random_width(int a); return a + $urandom; endfunction
  function automatic int with_ref(ref int a); return a; endfunction
  localparam int A = reads_var(1);
  localparam int B = random_width(2);
  logic [reads_var(3):0] w;
  localparam int C = later_var(3);
  localparam int D = later_call(4);
  localparam int E = outer(5);
  localparam int F = with_ref(E);
  function automatic int later_var(int a); return a * count; endfunction
  function automatic int later_call(int a); return a + $time; endfunction
  function automatic int outer(int a); return inner(a); endfunction
  function automatic int inner(int a); return count + a; endfunction
endmodule

