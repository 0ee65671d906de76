// Clocking blocks named before their declarations: drives and samples of their signals in
// an initial block and an interface task written above the block, cycle delays counted by
// a default clocking declared further down, and a signal that stands for an expression.
module zw_ck1_top(input logic clk, input logic [3:0] din, output logic [3:0] dout, output logic en);
  logic [3:0] seen;
  initial begin
    cb.dout <= 4'h0;
    ##2 cb.en <= 1'b1;
    seen = cb.din;
    ##1 seen = cb.low;
  end
  default clocking cb @(posedge clk);
    input din;
    input low = din[1:0];
    output dout, en;
  endclocking
endmodule
interface zw_ck1_if(input logic clk);
  logic req, gnt;
  task automatic ask();
    drv.req <= 1'b1;
    @(drv);
    if (drv.gnt) drv.req <= 1'b0;
  endtask
  clocking drv @(posedge clk);
    output req;
    input gnt;
  endclocking
endinterface
