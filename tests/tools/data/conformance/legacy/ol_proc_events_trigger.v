// mode: v95
module ol_proc_events;
  event go, done;
  integer hits;
  initial hits = 0;
  always @(go) begin
    hits = hits + 1;
    -> done;
  end
  initial begin
    #1 -> go;
    @(done);
    if (hits !== 1) $display("FAILED event triggered once");
    #1 -> go;
    @done if (hits !== 2) $display("FAILED event without parentheses");
    $display("PASSED");
  end
endmodule
