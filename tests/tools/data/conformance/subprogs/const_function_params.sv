// A constant function sizing a parameter, a port width and a generate loop bound.
module sp_const_fn #(parameter int DEPTH = 12, localparam int AW = addr_bits(DEPTH)) (input logic [AW-1:0] addr);
  function automatic int addr_bits(int d);
    int b = 0;
    while ((1 << b) < d) b++;
    return b;
  endfunction
  localparam int HALF = addr_bits(DEPTH) / 2;
  for (genvar i = 0; i < addr_bits(DEPTH); i++) begin : g
    logic bit_i;
    assign bit_i = addr[i];
  end
endmodule
