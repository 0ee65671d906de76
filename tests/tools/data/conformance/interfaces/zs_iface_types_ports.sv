// Interface typedefs and parameters through interface ports, modport tasks called through
// the port, interface-typed ports of parameterised interfaces, and arrays of interfaces.
interface zs_it_bus #(parameter int W = 8);
  typedef logic [W-1:0] word_t;
  word_t data;
  logic valid;
  task automatic send(word_t d); data = d; valid = 1; endtask
  function automatic bit busy(); return valid; endfunction
  modport tx (output data, valid, import send);
  modport rx (input data, valid, import busy);
endinterface

module zs_it_src (zs_it_bus.tx b);
  typedef b.word_t w_t;
  w_t v = '1;
  initial b.send(v);
endmodule

module zs_it_dst (zs_it_bus.rx b, output logic [$bits(b.data)-1:0] q);
  always_comb q = b.busy() ? b.data : '0;
endmodule

module zs_it_top;
  zs_it_bus #(16) bus ();
  zs_it_bus #(4) many [2] ();
  logic [15:0] q;
  logic [3:0] q2 [2];
  zs_it_src s (bus);
  zs_it_dst d (.b(bus), .q(q));
  zs_it_src s2 [2] (many);
  zs_it_dst d2 [1:0] (.b(many), .q(q2));
endmodule
