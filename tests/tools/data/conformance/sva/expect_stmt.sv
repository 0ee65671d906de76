// The expect statement waiting on a property, with a pass and a fail branch.
module sv_expect (input logic clk, req, ack);
  initial begin
    expect (@(posedge clk) req ##[1:4] ack) $display("acked"); else $display("timeout");
    expect (@(posedge clk) ack);
  end
endmodule
