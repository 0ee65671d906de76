// Program ports of several kinds (an interface port with a modport, ANSI outputs, a ref
// port), several initial and final blocks, and a fork that the program waits on.
interface k45_prg_bus (input logic clk);
  logic [7:0] d;
  logic v;
  modport tb (output d, v, input clk);
endinterface

program automatic k45_prg_ports (k45_prg_bus.tb bus, output int unsigned sent, ref int total);
  initial begin
    sent = 0;
    fork
      repeat (4) @(posedge bus.clk) begin
        bus.d <= bus.d + 1;
        bus.v <= 1'b1;
        sent++;
      end
      #100;
    join_any
    wait fork;
    total += sent;
  end
  initial bus.d = 8'h00;
  final $display("sent %0d", sent);
  final begin
    if (total < sent) $display("total lost");
  end
endprogram

module k45_prg_ports_top;
  logic clk = 0;
  int unsigned sent;
  int total = 0;
  always #1 clk = !clk;
  k45_prg_bus b (clk);
  k45_prg_ports p (.bus(b.tb), .sent(sent), .total(total));
endmodule
