// always_comb reading functions and arrays, always_latch, always_ff with an enable, and always with a delay.
module pr_always_sens (input logic clk, rstn, en, input logic [3:0] d, output logic [3:0] q, l, c);
  logic [3:0] lut [4] = '{4'h1, 4'h2, 4'h4, 4'h8};
  function automatic logic [3:0] swap(logic [3:0] v); return {v[1:0], v[3:2]}; endfunction
  always_comb c = swap(d) ^ lut[d[1:0]];
  always_latch if (en) l <= d;
  always_ff @(posedge clk, negedge rstn)
    if (!rstn) q <= '0;
    else if (en) q <= d;
  logic tick;
  always #5 tick = ~tick;
endmodule
