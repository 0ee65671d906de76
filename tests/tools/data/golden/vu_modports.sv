// hdlx2: -m sv2017 --var-usage
// Modport expression ports: an input reads its expression; an output is driven through the
// modport by the modules that use it, so it is no second driver of what the interface's
// own task or continuous assignment writes (no message in either case).
interface bus_if(input logic clk);
  logic [7:0] data, shadow;
  logic valid;
  assign shadow = data;
  task send(input logic [7:0] d);
    data = d;
    valid = 1;
  endtask
  modport source(output .payload(shadow), output .flag(valid), input clk);
  modport sink(input .payload(data), input valid, input clk);
endinterface
module top(input logic clk);
  bus_if bus(clk);
endmodule
