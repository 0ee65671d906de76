// Modports with expressions naming slices and concatenations of interface signals, modports
// of clocking blocks with default and skew forms, and a module reading through both.
interface if_mx_bus (input logic clk);
  logic [15:0] data;
  logic [1:0] tag;
  logic req, gnt;
  clocking drv @(posedge clk);
    default input #1step output #2;
    output req;
    input gnt;
    input #0 sampled = data[3:0];
  endclocking
  clocking mon @(negedge clk);
    input #1ns data, tag;
  endclocking
  modport hi_lo (input .hi(data[15:8]), .lo(data[7:0]), output .both({req, gnt}));
  modport tagged_m (input .tg(tag), input .word({tag, data}));
  modport drv_m (clocking drv, input clk);
  modport mon_m (clocking mon);
endinterface
module if_mx_user (if_mx_bus.hi_lo a, if_mx_bus.tagged_m b, if_mx_bus.drv_m d);
  logic [7:0] s, t;
  always_comb s = a.hi ^ a.lo ^ b.word[7:0];
  initial begin
    @(d.drv);
    d.drv.req <= 1'b1;
    if (d.drv.gnt) t = d.drv.sampled;
  end
endmodule
module if_mx_top;
  logic clk;
  if_mx_bus bus (clk);
  if_mx_user u (bus.hi_lo, bus.tagged_m, bus.drv_m);
endmodule
