// Attribute values of every constant form (operators, strings with escapes, x and z digits,
// reals, parameters, concatenations, function and system calls, conditionals, time
// literals, unbased unsized literals), on single and multiple declarations.
module zv_avf_top;
  localparam int P = 3;
  function automatic int f(int v); return v; endfunction
  (* a = 1 + 2, b = "s", c = 4'b1x0z, d = 1.5, e = P, g = {2'b01, 2'b10}, h = f(1),
     i = P > 2 ? 1 : 0, j = 1ns *)
  logic x;
  (* top *) wire w1, w2;
  (* t2 = 2 *) logic [1:0] z1 = 0, z2;
  (* k = -1, l = 'x, m = "a\"b", n = $clog2(8) *) logic y;
endmodule
