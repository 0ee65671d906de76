// Clocking blocks with edge and time skews per signal, hierarchical expressions as clocking signals, a clocking event used by assertions and synchronous drives, a property of the block under its clock.
module ze_cb_items (input logic clk, input logic [7:0] din, output logic [7:0] dout);
  logic [7:0] shadow;
  logic valid;
  clocking cb @(posedge clk);
    default input #1step output negedge;
    input din, fast = din[0];
    input #2 slow = shadow;
    output posedge dout;
    input #1 output #3 valid;
    property p_stable; valid |=> $stable(din); endproperty
  endclocking
  a_cb: assert property (@(cb) cb.valid |-> cb.din != 0);
  initial begin
    @(cb);
    cb.dout <= 8'h1;
    ##2 cb.dout <= cb.din;
    cb.valid <= ##1 1'b1;
    @(cb.fast);
    wait (cb.slow == 8'h0);
  end
endmodule
