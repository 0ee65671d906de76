// hdlx2: -m sv2017 --var-usage
// Units and ports: a module instantiated in an interface, an implicit '.name' connection
// with nothing of that name visible, and unconnected ports read or never read inside.
module leaf(input a, input b, input unused, output y);
  assign y = a & b;
endmodule
interface bus_if(input clk);
  logic req;
  leaf l(.a(clk), .b(req), .unused(1'b0), .y());
endinterface
module top(input p, input x, output y, output z);
  leaf u1(.a, .b(x), .unused(1'b0), .y(y));
  leaf u2(.b(x), .y(z));
endmodule
