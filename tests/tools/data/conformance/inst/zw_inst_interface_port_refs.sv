// References into interface instances through ports: signals, a nested instance's items,
// a function of the interface, and a port of a modport passed down two levels.
interface zw_i4_bus(input logic clk);
  logic [7:0] data;
  logic valid;
  function automatic logic [7:0] next(logic [7:0] v); return v + 8'd1; endfunction
  modport src(output data, valid, input clk, import next);
  modport dst(input data, valid);
endinterface
module zw_i4_prod(zw_i4_bus.src b);
  always_ff @(posedge b.clk) begin
    b.data <= b.next(b.data);
    b.valid <= 1'b1;
  end
endmodule
module zw_i4_pass(zw_i4_bus.dst b, output logic [7:0] q);
  zw_i4_cons c (.b(b), .q(q));
endmodule
module zw_i4_cons(zw_i4_bus.dst b, output logic [7:0] q);
  assign q = b.valid ? b.data : 8'h0;
endmodule
module zw_i4_top(input logic clk, output logic [7:0] q);
  zw_i4_bus bus (.clk(clk));
  zw_i4_prod p (.b(bus.src));
  zw_i4_pass t (.b(bus.dst), .q(q));
  wire [7:0] tap = bus.data;
endmodule
