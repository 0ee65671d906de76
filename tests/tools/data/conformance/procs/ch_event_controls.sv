module event_controls_m;
  logic clk, a; event e1, e2; int x;
  initial begin
    fork
      begin #1 -> e1; end
      begin @(e1 or e2) x = 1; end
      begin wait (x == 1); end
    join
    @(posedge clk iff a);
    @(e1, e2);
    wait_order (e1, e2) x = 2; else x = 3;
    wait (e1.triggered);
    fork : named begin end join_any
    disable named;
    #1step;
    @(edge clk);
  end
  always @(posedge clk or negedge a, e1) x <= x + 1;
endmodule
