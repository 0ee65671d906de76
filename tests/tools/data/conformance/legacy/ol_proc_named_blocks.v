// mode: v95
module ol_proc_named;
  integer total;
  initial begin : outer
    integer i;
    total = 0;
    for (i = 0; i < 3; i = i + 1) begin : inner
      reg [3:0] local_v;
      local_v = i * 2;
      total = total + local_v;
    end
    if (total !== 6) $display("FAILED named loop body");
    if (outer.inner.local_v !== 4) $display("FAILED hierarchical name into a named block");
    $display("PASSED");
  end
endmodule
