// Nets with several drivers: a tri-state bus driven by enables from continuous
// assignments and instances, wired-and and wired-or nets, an inout port driven inside
// and outside, and a pull on an open bus.
module tmd_drv (input logic en, input logic [3:0] v, inout wire [3:0] bus);
  assign bus = en ? v : 'z;
endmodule
module tmd_top (input logic [1:0] en, input logic [3:0] a, b, inout wire [3:0] io);
  tri [3:0] bus;
  wand wa;
  wor wo;
  tmd_drv d0 (.en(en[0]), .v(a), .bus(bus));
  tmd_drv d1 (.en(en[1]), .v(b), .bus(bus));
  assign bus = (en == 2'b00) ? 4'h0 : 4'hz;
  assign wa = a[0], wa = b[0];
  assign wo = a[1];
  assign wo = b[1];
  assign io = en[0] ? bus : 'z;
  pullup (pull1) pu (bus[3]);
endmodule
