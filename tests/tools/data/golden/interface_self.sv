// interface::self() names the interface instance it is written in: accepted with a warning.
interface ifs_bus(input logic clk);
  logic valid;
  virtual ifs_bus vi;
  initial vi = interface::self();
endinterface
module ifs_top;
  logic clk;
  ifs_bus b(clk);
endmodule
