module generate_nesting_m #(parameter N = 4, parameter [1:0] MODE = 1) (input [N-1:0] a, output [N-1:0] y);
  generate
    genvar i;
    for (i = 0; i < N; i = i + 1) begin : bits
      if (MODE == 0) begin : inv assign y[i] = ~a[i]; end
      else if (MODE == 1) begin : pass assign y[i] = a[i]; end
      else begin : zero assign y[i] = 1'b0; end
    end
  endgenerate
  for (genvar j = 0; j < 2; j++) begin : outer
    for (genvar k = 0; k < 2; k++) begin : inner
      localparam int IDX = j * 2 + k;
      wire w = a[IDX];
    end
  end
  case (MODE)
    2'd0, 2'd2: begin : c02 end
    default: begin : cdef wire z = outer[0].inner[1].w; end
  endcase
  if (N == 4) begin : named_if end else begin : named_if end
endmodule
