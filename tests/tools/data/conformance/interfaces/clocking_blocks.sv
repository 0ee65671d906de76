module if_clocking (input logic clk, input logic [7:0] din, output logic [7:0] dout, input logic rdy);
  default clocking cb @(posedge clk);
    default input #1step output #2;
    input din;
    input #0 rdy;
    output negedge dout;
    input #1ns aliased = din[3:0];
  endclocking
  clocking cb2 @(negedge clk);
    inout dout;
    input #1 output #1 din;
  endclocking
  global clocking gcb @(posedge clk); endclocking
  initial begin
    @(cb);
    cb.dout <= 8'h5;
    ##2;
    ##(1 + 1) cb.dout <= cb.din;
    @(cb2);
    wait (cb.rdy);
    cb.dout <= ##1 8'h0;
  end
endmodule
