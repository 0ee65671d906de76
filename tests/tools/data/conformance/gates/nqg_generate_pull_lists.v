// Pull gates of several instances in one statement, with and without names and strength, and
// gates in the branches of a generate loop whose delays and terminals use the loop index.
module nqg_gen_pull #(parameter N = 3) (input [N-1:0] a, b, output [N-1:0] y, output p1, p2);
  pullup (p1), (p2);
  pulldown (weak0) pd1 (p1), pd2 (p2);
  genvar i;
  generate
    for (i = 0; i < N; i = i + 1) begin : g
      if (i % 2 == 0) begin : e
        xor #(i + 1) x (y[i], a[i], b[i]);
      end else begin : o
        xnor x (y[i], a[i], b[N-1-i]);
      end
    end
  endgenerate
endmodule
