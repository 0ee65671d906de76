// Class members holding virtual interfaces written with the interface keyword: plain,
// specialised, static and a list of two, set from a constructor and driven from a task.
interface cvm_bus #(parameter int W = 1) (input logic clk);
  logic [W-1:0] d;
  logic v;
endinterface

module cvm_top (input logic clk);
  cvm_bus #(1) narrow (clk);
  cvm_bus #(8) wide (clk);
  class cvm_driver;
    virtual interface cvm_bus port;
    virtual interface cvm_bus #(8) wport, wspare;
    static virtual interface cvm_bus #(1) shared;
    function new(virtual cvm_bus p, virtual cvm_bus #(8) w);
      port = p;
      wport = w;
      wspare = w;
      shared = p;
    endfunction
    task drive(logic [7:0] value);
      @(posedge port.clk);
      wport.d <= value;
      wspare.v <= 1'b1;
      shared.v <= ~shared.v;
    endtask
  endclass
  cvm_driver drv;
  initial begin
    drv = new(narrow, wide);
    drv.drive(8'h5A);
  end
endmodule
