// Interface ports: generic 'interface' ports with and without a modport, typed ports
// with a modport, arrays of interface instances connected whole and by element, and
// modport expressions that rename parts of signals.
interface ipg_bus #(int W = 4) (input logic clk);
  logic [W-1:0] data;
  logic valid;
  modport src (output data, valid, input clk);
  modport dst (input data, valid, clk);
  modport split (input .lo(data[1:0]), .hi(data[W-1:2]));
endinterface
module ipg_src (interface.src b);
  always_ff @(posedge b.clk) begin
    b.data <= b.data + 1;
    b.valid <= 1'b1;
  end
endmodule
module ipg_dst (ipg_bus.dst b, interface g);
  logic seen;
  always_ff @(posedge b.clk) seen <= b.valid & g.valid;
endmodule
module ipg_peek (ipg_bus.split s, output logic [1:0] lo);
  assign lo = s.lo;
endmodule
module ipg_many (ipg_bus.dst bs [2]);
  wire any = bs[0].valid | bs[1].valid;
endmodule
module ipg_top;
  logic clk;
  logic [1:0] lo;
  ipg_bus #(4) b0 (clk);
  ipg_bus #(4) arr [2] (clk);
  ipg_src s (b0);
  ipg_dst d (.b(b0), .g(arr[1]));
  ipg_peek p (.s(b0), .lo);
  ipg_many m (.bs(arr));
endmodule
