module as_procs (input logic clk, req, ack);
  always @(posedge clk) begin
    if (req) begin
      ap: assert property (##1 ack);
    end
  end
  initial begin
    assert property (@(posedge clk) req |=> ack);
  end
  property p_clocked;
    @(posedge clk) req ##1 ack;
  endproperty
  cover property (p_clocked) $display("hit");
  assert property (@(posedge clk) req |-> ack) else begin
    $error("fail at %t", $time);
  end
  initial expect_blk: expect (@(posedge clk) req ##1 ack) else $error("x");
endmodule
