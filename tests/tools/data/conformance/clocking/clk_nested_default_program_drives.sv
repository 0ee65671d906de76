// Clocking blocks with default skews, a hierarchical clockvar expression and an edge
// output, a nested module taking its enclosing module's block as its default clocking,
// programs with clocking drives of inout ports, events on clockvar bits and drives after
// cycle delays.
`timescale 1ns/1ps
module k45lx_mem; logic enable; endmodule
module k45lx_top (input logic clock1, clk1, clk2, input logic [15:0] data, input logic ready, addr);
  k45lx_mem mem1 ();
  logic ack;
  clocking bus @(posedge clock1);
    default input #10ns output #2ns;
    input data, ready, enable = k45lx_top.mem1.enable;
    output negedge ack;
    input #1step addr;
  endclocking
  clocking busA @(posedge clk1); input data; endclocking
  clocking busB @(negedge clk2); input ready; endclocking
  module k45lx_cpu (interface y);
    default clocking busA;
    initial begin
      ##5;
      if (busA.data == 10) ##1;
      else ##2;
    end
  endmodule
  initial begin
    @(negedge bus.data[3]);
    @(bus);
    bus.ack <= 1'b1;
    ##1 bus.ack <= 1'b0;
  end
endmodule
program k45lx_test (input phi1, input [15:0] data, output logic write, input phi2, inout [8:1] cmd, input enable);
  reg [8:1] cmd_reg;
  clocking cd1 @(posedge phi1);
    input data;
    output write;
  endclocking
  clocking cd2 @(posedge phi2);
    input #2 output #4ps cmd;
    input enable;
  endclocking
  initial begin
    @(cd1);
    cd1.write <= cd1.data[0];
    cd2.cmd <= 8'h00;
    cd2.cmd[4:1] <= ##2 cmd_reg[4:1];
  end
  assign cmd = enable ? cmd_reg : 'x;
endprogram
program k45lx_test2 (input logic clk, input logic [15:0] data);
  default clocking bus @(posedge clk);
    inout data;
  endclocking
  initial begin
    ##5;
    if (bus.data == 10) ##1;
    else ##2;
    bus.data[3:0] <= 4'h5;
    ##1 bus.data <= 16'hz;
    ##2; bus.data <= 2;
  end
endprogram
