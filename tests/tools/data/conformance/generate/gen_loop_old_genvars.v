// Verilog 2001 generate loops with genvars declared in the region and the module, a loop
// counting down, a loop with a non-unit step, and instances and assigns in the bodies.
module ge_old_leaf (input a, output y);
  assign y = ~a;
endmodule
module ge_old_loops (input [7:0] a, output [7:0] y, output [3:0] z);
  genvar i;
  generate
    genvar j;
    for (i = 7; i >= 0; i = i - 1) begin : down
      ge_old_leaf u (.a(a[i]), .y(y[i]));
    end
    for (j = 0; j < 8; j = j + 2) begin : step2
      assign z[j / 2] = a[j] & a[j + 1];
    end
  endgenerate
endmodule
