// Default skews of a step and a time, per-signal edge and zero skews, and a clocking signal bound to an expression.
module ck_skew_defaults (input logic clk, input logic [7:0] din, output logic [7:0] dout);
  logic other;
  logic [3:0] top_sig;
  clocking cb @(posedge clk);
    default input #1step output #2ns;
    input din;
    input #0 late = other;
    output negedge dout;
    inout nib = top_sig[1:0];
  endclocking
  initial begin
    @(cb);
    cb.dout <= cb.din;
    ##2 cb.dout <= 8'h0;
    cb.nib <= 2'b01;
  end
endmodule
