// hdlx2: -m sv2017 --var-usage
// Modport expression ports: an output writes its expression (here a variable the interface
// drives itself), an input reads it. Plain modport ports record nothing.
interface bus_if(input logic clk);
  logic [7:0] data, shadow;
  logic valid;
  assign shadow = data;
  modport source(output .payload(shadow), output valid, input clk);
  modport sink(input .payload(data), input valid, input clk);
endinterface
module top(input logic clk);
  bus_if bus(clk);
endmodule
