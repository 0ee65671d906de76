// interconnect nets: scalar and arrayed, on ports, connected through to typed ports of
// different kinds, and with unpacked dimensions.
module de_ic_leaf_a (input logic [3:0] d);
endmodule
module de_ic_leaf_b (input wire [3:0] d);
endmodule
module de_ic_pass (interconnect [3:0] p);
  de_ic_leaf_a a (.d(p));
endmodule
module de_ic_top;
  interconnect [3:0] bus;
  interconnect scalar_ic;
  interconnect [1:0] arr [2];
  de_ic_pass pass (.p(bus));
  de_ic_leaf_b b (.d(bus));
  de_ic_pass c (.p(arr[0]));
endmodule
