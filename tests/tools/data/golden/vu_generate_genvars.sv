// hdlx2: -m sv2017 --var-usage
// Generate loops: a nested loop may not reuse the genvar of an enclosing loop (sibling
// loops may), and a loop's initial value may name only the genvars of enclosing loops.
module genvars(input logic [7:0] a, output logic [7:0] y);
  genvar i, j, k;
  for (i = 0; i < 2; i = i + 1) begin : outer
    for (i = 0; i < 2; i = i + 1) begin : reused
    end
    for (j = i; j < 2; j = j + 1) begin : from_outer
      assign y[i * 2 + j] = a[i * 2 + j];
    end
  end
  for (i = 0; i < 2; i = i + 1) begin : sibling
    assign y[4 + i] = a[4 + i];
  end
  for (j = k; j < 2; j = j + 1) begin : stray
  end
  for (genvar n = 0; n < 2; n++) begin : declared
    for (genvar m = n; m < 2; m++) begin : inner
      assign y[6 + m] = a[6 + n];
    end
  end
endmodule
