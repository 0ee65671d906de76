// Functions in constant expressions: recursive ones in parameters, ranges and generate
// conditions, a constant function calling another, loops in them, and a package function.
package zv_cfr_pkg;
  function automatic int fact(int n);
    return n <= 1 ? 1 : n * fact(n - 1);
  endfunction
endpackage

module zv_cfr_top;
  import zv_cfr_pkg::fact;
  function automatic int fib(int n);
    if (n < 2) return n;
    return fib(n - 1) + fib(n - 2);
  endfunction
  function automatic int bits_for(int v);
    int b = 0;
    while ((1 << b) < v) b++;
    return b;
  endfunction
  function automatic int width_of(int depth);
    return bits_for(depth) + 1;
  endfunction
  localparam int F5 = fact(5), FB = fib(7);
  logic [width_of(F5)-1:0] addr;
  logic [zv_cfr_pkg::fact(3):0] six;
  if (fib(5) == 5) begin : g_ok
    localparam int W = bits_for(FB);
  end
  initial $display("%0d %0d %0d %0d", F5, FB, $bits(addr), g_ok.W);
endmodule
