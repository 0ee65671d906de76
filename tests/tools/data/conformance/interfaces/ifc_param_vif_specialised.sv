// Parameterised interfaces through virtual interfaces: a class parameterised by the
// interface's widths holds a virtual interface of that specialisation, one with a modport,
// and a virtual interface typedef given as a class type parameter.
interface k45_pbus #(parameter int AW = 8, parameter type DT = logic [15:0]) (input logic clk);
  logic [AW-1:0] addr;
  DT data;
  logic valid;
  modport src (output addr, data, valid, input clk);
  modport snk (input addr, data, valid, clk);
endinterface

typedef virtual k45_pbus #(.AW(12), .DT(logic [31:0])) k45_pbus12_vif;

class k45_pbus_src #(int AW = 8, type DT = logic [15:0]);
  virtual k45_pbus #(AW, DT).src vif;
  task put(logic [AW-1:0] a, DT d);
    @(posedge vif.clk);
    vif.addr <= a;
    vif.data <= d;
    vif.valid <= 1'b1;
  endtask
endclass

class k45_vif_holder #(type VIF = k45_pbus12_vif);
  VIF vif;
  function bit bound();
    return vif != null;
  endfunction
endclass

module k45_pbus_tb;
  logic clk = 0;
  k45_pbus #(.AW(12), .DT(logic [31:0])) bus12 (clk);
  k45_pbus bus8 (clk);
  k45_pbus_src #(12, logic [31:0]) s12 = new();
  k45_pbus_src s8 = new();
  k45_vif_holder h = new();
  initial begin
    s12.vif = bus12.src;
    s8.vif = bus8;
    h.vif = bus12;
    if (h.bound()) s12.put(12'habc, 32'h1234_5678);
  end
endmodule
