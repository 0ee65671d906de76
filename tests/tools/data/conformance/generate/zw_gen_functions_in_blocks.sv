// Functions, parameters and types declared inside generate blocks, named through the block
// from outside and called inside it.
module zw_g7_funcs #(parameter int W = 8) (input logic [W-1:0] a, output logic [W-1:0] y, z);
  if (W > 4) begin : wide
    typedef logic [W-1:0] word_t;
    function automatic word_t swap(word_t v);
      return {v[W/2-1:0], v[W-1:W/2]};
    endfunction
    localparam word_t ONES = '1;
    assign y = swap(a);
  end else begin : narrow
    localparam logic [W-1:0] ONES = '0;
    assign y = a;
  end
  assign z = wide.swap(a) ^ wide.ONES;
endmodule
