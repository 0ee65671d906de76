// A program reaching its DUT through an interface whose modport holds a clocking block:
// drives and samples through the port's clocking block, a default clocking taken from a
// block of the program, and a final block reading through the port.
interface zw_p4_bus(input logic clk);
  logic req, gnt;
  clocking tb @(posedge clk);
    output req;
    input gnt;
  endclocking
  modport test(clocking tb);
endinterface
program zw_p4_prog(zw_p4_bus.test b, input logic clk);
  default clocking own @(posedge clk); endclocking
  int grants;
  initial begin
    b.tb.req <= 1'b1;
    ##2;
    @(b.tb);
    if (b.tb.gnt) grants++;
    b.tb.req <= 1'b0;
  end
  final $display("%0d %b", grants, b.tb.gnt);
endprogram
module zw_p4_top;
  logic clk = 0;
  zw_p4_bus bus (clk);
  zw_p4_prog p (.b(bus.test), .clk(clk));
  assign bus.gnt = bus.req;
endmodule
