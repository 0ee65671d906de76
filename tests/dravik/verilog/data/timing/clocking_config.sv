// Clocking blocks with skews, default clocking and disable iff, cycle-delayed drives, and
// a configuration with every rule form.
module bench(input logic clk, input logic rst, input logic [7:0] din, output logic [7:0] dout);
  clocking cb @(posedge clk);
    default input #1step output #2;
    input din;
    output negedge #1 dout;
    input #1 output #2 rst;
  endclocking
  default clocking cb;
  default disable iff (rst);
  global clocking gclk @(posedge clk); endclocking
  initial begin
    cb.dout <= ##2 din;
    ##3 cb.dout <= 8'h0;
  end
endmodule

config cfg;
  localparam W = 8;
  design work.bench lib2.other;
  default liblist work lib2;
  instance bench.u1 liblist lib3;
  instance bench.u2 use lib3.cell2 : config;
  cell c1 use #(.W(16));
  cell lib1.c2 liblist;
endconfig
