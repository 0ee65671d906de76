// Functions exported through a modport and defined in the module on the interface port
// (functions of every return form, with an end label), prototypes with and without formals,
// extern declarations of a function and a task in the interface, and callers reaching them
// through the interface instance and through a modport port.
interface q4_xf_bus;
  logic [7:0] data;
  extern function int unsigned count_ones(input logic [7:0] v);
  extern task put(input logic [7:0] v);
  modport tgt (export function int unsigned count_ones(input logic [7:0] v), export task put(input logic [7:0] v),
               export function logic [3:0] low(), export peek);
  modport ini (import count_ones, put, low, import function bit peek(int k), output data);
endinterface
module q4_xf_target (q4_xf_bus.tgt b);
  logic [7:0] last;
  function int unsigned b.count_ones(input logic [7:0] v);
    return $countones(v);
  endfunction : count_ones
  function logic [3:0] b.low();
    return last[3:0];
  endfunction
  function bit b.peek(int k);
    return last[k];
  endfunction
  task b.put(input logic [7:0] v);
    last = v;
  endtask
endmodule
module q4_xf_initiator (q4_xf_bus.ini b);
  int n;
  initial begin
    b.put(8'h5A);
    n = b.count_ones(8'hF0) + b.low() + b.peek(2);
    b.data = 8'(n);
  end
endmodule
module q4_xf_top;
  q4_xf_bus bus ();
  q4_xf_target t0 (bus.tgt);
  q4_xf_initiator i0 (bus.ini);
endmodule
