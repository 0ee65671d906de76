// Cycle delays in procedural code under default clocking, by number, name and expression,
// and clocking drives with intra-assignment cycle delays.
module za_clk_cycle_delays_drives (input logic clk, input logic [7:0] din, output logic [7:0] dout, output logic flag);
  localparam int N = 3;
  default clocking za_dc @(posedge clk);
    input din;
    output dout, flag;
  endclocking
  initial begin
    ##1;
    ##N;
    ##(N + 1) za_dc.dout <= 8'h1;
    za_dc.dout <= ##2 za_dc.din;
    za_dc.flag <= ##N 1'b1;
    za_dc.dout[3:0] <= ##1 4'ha;
    repeat (2) ##1 za_dc.dout <= za_dc.din + 8'd1;
    fork
      ##4 za_dc.flag <= 1'b1;
      begin ##2; za_dc.dout <= 8'h0; end
    join
  end
endmodule
