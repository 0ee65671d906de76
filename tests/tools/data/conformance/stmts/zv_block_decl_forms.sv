// Declarations at the start of named and unnamed begin-end and fork-join blocks (variables,
// typedefs, localparams, parameters of blocks), statement labels before blocks, and blocks
// nested inside loops with their own declarations.
module zv_bdf_top;
  int total;
  initial begin
    typedef int pair_t [2];
    localparam int K = 2;
    pair_t p = '{K, K + 1};
    lbl: begin
      int t = p[0];
      total = t;
    end
    fork
      int f_local = 5;
      begin : fb
        byte b = 8'd1;
        total += b + f_local;
      end
    join
    for (int i = 0; i < K; i++) begin : iter
      automatic logic [K-1:0] bits = i;
      total += bits;
    end
    $display("%0d %p", total, p);
  end
endmodule
