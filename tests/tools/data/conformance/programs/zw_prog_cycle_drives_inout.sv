// A program whose default clocking has an inout clockvar: samples and drives of it after
// cycle delays, a drive with an intra-assignment cycle delay, an expect statement, and a
// final block that reads the sampled value.
program zw_p3_bench(input logic clk, inout wire [7:0] dq, output logic oe);
  logic [7:0] dq_drv;
  assign dq = oe ? dq_drv : 'z;
  default clocking cb @(posedge clk);
    inout dq_s = dq_drv;
    input dq_in = dq;
    output oe;
  endclocking
  logic [7:0] last;
  initial begin
    cb.oe <= 1'b1;
    ##1 cb.dq_s <= 8'h3c;
    cb.dq_s <= ##2 8'hc3;
    ##3 last = cb.dq_in;
    expect (@(posedge clk) ##[1:4] dq == 8'hc3) else $display("no echo");
  end
  final $display("%h", last);
endprogram
