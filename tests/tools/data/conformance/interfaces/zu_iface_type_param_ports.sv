// Type and value parameters of an interface reached through ports: a typedef of the port's
// type parameter, a function with ref arguments imported through a modport by prototype,
// a let declaration called through an instance, an interface array with element modports
// in a loop, and a specialised virtual interface with a modport on the same instance.
interface zu_tp_i #(parameter type T = logic [3:0], parameter int N = 2) (input logic clk);
  T data [N];
  let pick(x) = x[0];
  function automatic void swap(ref T a, ref T b);
    T t = a; a = b; b = t;
  endfunction
  modport sw (import function void swap(ref T a, ref T b), ref data);
  modport rd (input data, clk);
endinterface
module zu_tp_rd (zu_tp_i.rd bus, output logic [7:0] o);
  typedef bus.T elem_t;
  elem_t first;
  always_ff @(posedge bus.clk) first <= bus.data[0];
  assign o = $bits(elem_t);
endmodule
module zu_tp_sw (zu_tp_i.sw bus);
  initial bus.swap(bus.data[0], bus.data[1]);
endmodule
module zu_tp_top;
  logic clk;
  logic [7:0] o0, o1;
  zu_tp_i #(.T(byte), .N(3)) bus (.clk);
  zu_tp_i many [3] (clk);
  zu_tp_rd r (.bus, .o(o0));
  zu_tp_sw s (.bus(bus.sw));
  for (genvar i = 0; i < 3; i++) begin : g
    zu_tp_rd ri (.bus(many[i].rd), .o());
  end
  virtual zu_tp_i #(.T(byte), .N(3)).rd vr;
  initial begin
    vr = bus;
    @(posedge vr.clk);
    $display(vr.data[2], bus.pick(bus.data));
  end
endmodule
