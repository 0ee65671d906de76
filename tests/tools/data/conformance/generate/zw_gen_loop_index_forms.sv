// Generate loops with a descending index, a negative start, a step of two and one genvar
// shared by two loops; their blocks named with constant indices from outside, nested
// loops named two levels down, and an index written as a parameter expression.
module zw_g16_idx #(parameter int P = 2) (output logic [7:0] y);
  genvar k;
  for (k = 3; k >= 0; k--) begin : down
    logic v = k[0];
  end
  for (k = -1; k < 2; k++) begin : neg
    logic v = 1'b1;
  end
  for (genvar j = 0; j < 8; j += 2) begin : even
    logic v = 1'b0;
  end
  for (genvar a = 0; a < 2; a++) begin : outer
    for (genvar b = 0; b < 3; b++) begin : inner
      logic v = a[0] ^ b[0];
    end
  end
  assign y = {down[3].v, down[0].v, neg[-1].v, neg[1].v, even[6].v, even[0].v,
              outer[1].inner[2].v, outer[P-1].inner[P].v};
endmodule
