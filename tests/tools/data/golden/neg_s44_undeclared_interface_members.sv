// hdlx2: -m sv2017 --var-usage
// A clocking block and the interface of a virtual interface hold the names reached through
// them: a name neither declares (nor one of the interface's generate blocks) is an error.
// A virtual interface of a modport is left to elaboration.
interface ui_bus #(parameter W = 8) (input logic clk);
  logic [W-1:0] data; logic valid;
  clocking cb @(posedge clk); input data; output valid; endclocking
  modport mp(input data, output valid);
  if (W > 4) begin : wide logic extra; end
  function int width(); return W; endfunction
endinterface

module ui_clean(input logic clk);
  ui_bus #(16) b(clk);
  virtual ui_bus #(16) vb;
  virtual ui_bus.mp vm;
  logic [15:0] x; int n;
  clocking dc @(posedge clk); input x; endclocking
  initial begin
    vb = b; vm = b;
    x = vb.data; vb.valid = 1; n = vb.width() + vb.W; x = vb.cb.data; vb.cb.valid <= 1;
    vb.wide.extra = 1; x = vm.data; x = dc.x;
  end
endmodule

module ui_clocking(input logic clk); logic a, r; clocking cb @(posedge clk); input a; endclocking initial r = cb.z; endmodule
module ui_virtual; virtual ui_bus vb; logic r; initial r = vb.ready; endmodule
module ui_virtual_write; virtual ui_bus vb; initial vb.ready = 1; endmodule
