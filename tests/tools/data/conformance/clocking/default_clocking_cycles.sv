module ck_cycles (input logic clk, input logic [3:0] din, output logic [3:0] dout);
  clocking cb @(posedge clk);
    default input #1step output #2;
    input din;
    output dout;
    input #0 sampled = din;
  endclocking
  default clocking cb;
  initial begin
    ##1;
    cb.dout <= 4'h1;
    ##2 cb.dout <= cb.din;
    @(cb);
    repeat (2) @(cb);
    cb.dout <= ##1 4'h3;
  end
endmodule
