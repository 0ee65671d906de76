// DPI imports and exports declared inside an interface, the exported routines defined there
// and called by a module through the interface.
interface dpi_ei_bus (input logic clk);
  logic [7:0] data;
  import "DPI-C" context function void dpi_ei_notify(input int value);
  export "DPI-C" function dpi_ei_read;
  export "DPI-C" task dpi_ei_tick;
  function int dpi_ei_read(); return data; endfunction
  task dpi_ei_tick(input int n); repeat (n) @(posedge clk); endtask
endinterface
module dpi_ei_top (input logic clk);
  dpi_ei_bus bus (clk);
  initial begin
    bus.data = 8'h3C;
    bus.dpi_ei_notify(bus.dpi_ei_read());
    bus.dpi_ei_tick(2);
  end
endmodule
