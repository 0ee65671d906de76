// Gates and UDP instances inside generate loops and conditional generates, named per
// iteration, with delays computed from the genvar and strengths, and referenced by their
// hierarchical names from outside the loop.
primitive zy_gug_maj (y, a, b, c);
  output y;
  input a, b, c;
  table
    1 1 ? : 1;
    1 ? 1 : 1;
    ? 1 1 : 1;
    0 0 ? : 0;
    0 ? 0 : 0;
    ? 0 0 : 0;
  endtable
endprimitive

module zy_gate_udp_in_generate #(parameter N = 4) (input [N-1:0] a, b, input cin, output [N-1:0] s, output cout);
  wire [N:0] c;
  assign c[0] = cin;
  genvar i;
  generate
    for (i = 0; i < N; i = i + 1) begin : slice
      wire t;
      xor #(i + 1) x1 (t, a[i], b[i]);
      xor (strong0, strong1) x2 (s[i], t, c[i]);
      zy_gug_maj #(1, 1) m (c[i+1], a[i], b[i], c[i]);
      if (i == N - 1) begin : top
        buf b0 (cout, c[i+1]);
      end
    end
  endgenerate
  wire peek = slice[2].t;
endmodule
