// A named clocking block made the default afterwards by reference, and a clocking block with an event expression of two edges.
module ze_default_ref (input logic clk, clk2, input logic d);
  clocking main_cb @(posedge clk);
    input d;
  endclocking
  clocking both_cb @(posedge clk2 or negedge clk2);
    input d;
  endclocking
  default clocking main_cb;
  assert property (main_cb.d |=> d);
  initial begin
    ##2;
    @(both_cb) $display("%b", both_cb.d);
  end
endmodule
