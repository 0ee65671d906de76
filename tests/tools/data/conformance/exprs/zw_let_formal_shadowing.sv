// let formals named like items of the module, a let whose body names a module item the
// caller's scope hides, lets declared in a named block and in a function, and a let used
// in a function body.
module zw_l7_top(input logic [3:0] a, b, output logic [3:0] y1, y2, y3);
  logic [3:0] k = 4'h1;
  let plus_k(a) = a + k;
  let with_b(x) = x ^ b;
  function automatic logic [3:0] f(logic [3:0] k);
    let twice(v) = v << 1;
    return twice(plus_k(k));
  endfunction
  assign y1 = plus_k(b);
  assign y2 = f(a);
  always_comb begin : blk
    logic [3:0] b;
    let inv(v) = ~v;
    b = 4'hf;
    y3 = inv(with_b(b));
  end
endmodule
