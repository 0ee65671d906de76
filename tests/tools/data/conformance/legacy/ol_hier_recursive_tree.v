module ol_tree_or #(parameter N = 8) (input [N-1:0] in, output out);
  generate
    if (N == 1) begin : leaf
      assign out = in[0];
    end else begin : split
      wire lo, hi;
      ol_tree_or #(N / 2) l (in[N/2-1:0], lo);
      ol_tree_or #(N - N / 2) h (in[N-1:N/2], hi);
      assign out = lo | hi;
    end
  endgenerate
endmodule
module ol_tree_tb;
  reg [7:0] v;
  wire y;
  ol_tree_or #(8) t (v, y);
  initial begin
    v = 0;
    #1 if (y !== 0) $display("FAILED all zero");
    v = 8'h10;
    #1 if (y !== 1) $display("FAILED one bit");
    $display("PASSED");
  end
endmodule
