// Ports of every direction and kind connected to matching actuals: an inout net, a ref
// variable, an interface port with a modport, an unpacked array port, a struct port, an
// implicitly typed port with a range, and a port of a parameter type.
interface mw_pk_ifc;
  logic [3:0] data;
  modport sink (input data);
endinterface

module mw_pk_child #(parameter type T = logic [1:0]) (
  inout wire [3:0] bus,
  ref int counter,
  mw_pk_ifc.sink port,
  input logic [7:0] mem [4],
  input struct packed { logic a, b; } pair,
  input [2:0] plain,
  output T typed);
  assign typed = T'(port.data ^ mem[0][3:0] ^ {pair, plain[1:0]});
  assign bus = 4'bz;
  initial counter++;
endmodule

module mw_port_kinds_connected;
  wire [3:0] bus;
  int counter;
  mw_pk_ifc ifc ();
  logic [7:0] mem [4];
  struct packed { logic a, b; } pair;
  logic [2:0] plain;
  logic [5:0] out6;
  mw_pk_child #(.T(logic [5:0])) c (.bus, .counter, .port(ifc.sink), .mem, .pair, .plain, .typed(out6));
endmodule
