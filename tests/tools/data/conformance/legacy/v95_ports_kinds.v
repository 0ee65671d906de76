// Verilog 95 ports of each direction declared as a wire, a reg and a tri net, with a gate and a path delay between them.
module lg95_port_kinds (a, y, r, io);
  input a;
  wire a;
  output y;
  output r;
  reg r;
  inout io;
  tri io;
  and g (y, a, io);
  initial r = 0;
  specify
    specparam d = 1;
    (a => y) = d;
  endspecify
endmodule
