// hdlx2: -m sv2017 --var-usage
// A genvar has a value only inside the generate loop it controls: read or written anywhere
// else it is refused. Loop headers, bodies, nested loops, functions and processes inside
// a loop, and loops under generate conditions stay clean.
module s36_genvar_clean(input logic [3:0] a, output logic [3:0] y, output int z);
  genvar i, j;
  for (i = 0; i < 4; i = i + 1) begin : b
    assign y[i] = a[i];
    function automatic int f(int v); return v + i; endfunction
    always_comb if (i == 0) z = f(i);
    for (j = i; j < 4; j++) begin : c
      localparam int L = i * j;
    end
  end
  if (1) begin : g
    for (genvar k = 0; k < 2; k++) begin : d wire w = k[0]; end
  end
endmodule
module neg_s36_genvar_context(output int y, output logic q);
  genvar g, h;
  for (h = 0; h < 2; h++) begin : loop end
  assign y = g;
  always_comb q = h[0];
  initial q = g[1];
  function int f(); return g; endfunction
endmodule
