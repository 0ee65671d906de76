// Constant functions that call other constant functions, recursively and through a loop,
// used in parameter values, packed ranges and a generate condition.
module zw_c1_top #(parameter int N = 20) (output logic [7:0] y);
  function automatic int log2_up(int v);
    int r = 0;
    for (int t = v - 1; t > 0; t >>= 1) r++;
    return r;
  endfunction
  function automatic int bits_for(int v);
    return v <= 1 ? 1 : log2_up(v);
  endfunction
  function automatic int fact(int k);
    return k <= 1 ? 1 : k * fact(k - 1);
  endfunction
  localparam int B = bits_for(N);
  localparam int F = fact(5);
  logic [bits_for(F)-1:0] wide;
  if (log2_up(N) > 3) begin : big
    assign y = '1;
  end else begin : tiny
    assign y = '0;
  end
endmodule
