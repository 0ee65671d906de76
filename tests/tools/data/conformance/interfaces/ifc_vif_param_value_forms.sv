// Virtual interfaces of a parameterised interface whose specialisations are written by
// position, by name in another order, by constant expressions and by defaults, assigned
// from instances of the same values, and a modport one assigned from one without.
interface k45vp #(parameter int AW = 8, parameter type DT = logic [15:0]) (input logic clk);
  logic [AW-1:0] addr;
  DT data;
  modport src (output addr, data);
endinterface
module k45vp_top;
  localparam int EIGHT = 8;
  logic clk;
  k45vp bus8 (clk);
  k45vp #(16) bus16 (clk);
  k45vp #(.DT(logic [15:0]), .AW(4 + 4)) bus8b (clk);
  k45vp #(.AW(EIGHT), .DT(bit [15:0])) bus8c (clk);
  virtual k45vp #(.AW(8)) v8;
  virtual k45vp #(EIGHT, logic [15:0]) v8b;
  virtual k45vp #(16) v16;
  virtual k45vp #(.AW(2 * EIGHT)).src v16s;
  virtual k45vp #(.DT(bit [15:0])) v8c;
  initial begin
    v8 = bus8;
    v8 = bus8b;
    v8b = bus8;
    v16 = bus16;
    v16s = bus16.src;
    v16s = v16;
    v8c = bus8c;
  end
endmodule
