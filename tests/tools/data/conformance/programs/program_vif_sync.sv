// A program driving an interface through its clocking block with cycle delays, synchronous drives with intra delays, and a final report.
interface ze_prg_bus (input logic clk);
  logic [3:0] d;
  logic v;
  clocking cb @(posedge clk);
    default output #1;
    output d, v;
    input #0 sd = d;
  endclocking
endinterface
program ze_prg_drv (ze_prg_bus bus);
  int sent;
  initial begin
    bus.cb.v <= 1'b0;
    @(bus.cb);
    for (int i = 0; i < 4; i++) begin
      bus.cb.d <= i;
      bus.cb.v <= ##1 1'b1;
      @(bus.cb);
      sent++;
    end
  end
  final $display("sent %0d", sent);
endprogram
module ze_prg_top;
  logic clk = 0;
  always #5 clk = ~clk;
  ze_prg_bus bus (clk);
  ze_prg_drv drv (bus);
endmodule
