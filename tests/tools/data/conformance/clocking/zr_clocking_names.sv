// Clocking block names: signals of a default clocking block read and driven through it, a
// clocking block of an interface reached through a modport and a virtual interface, a
// hierarchical clocking event, and cycle delays on the default clocking.
interface zr_ck_if (input logic clk);
  logic [3:0] req;
  logic ack;
  clocking cb @(posedge clk);
    default input #1step output #2;
    output req;
    input ack;
  endclocking
  modport tb (clocking cb);
endinterface

module zr_ck_drv (zr_ck_if.tb p);
  initial begin
    @(p.cb);
    p.cb.req <= 4'h3;
    @(p.cb iff p.cb.ack);
    p.cb.req <= '0;
  end
endmodule

module zr_ck_top;
  logic clk = 0;
  logic [7:0] cnt;
  zr_ck_if bus (clk);
  zr_ck_drv d (.p(bus));
  virtual zr_ck_if vif = bus;
  default clocking main @(posedge clk);
    input cnt;
  endclocking
  always #5 clk = ~clk;
  initial begin
    ##2;
    if (main.cnt == 0) vif.cb.req <= 4'h1;
    @(zr_ck_top.bus.cb);
    ##1 $display("%0d %b", main.cnt, vif.cb.ack);
  end
endmodule
