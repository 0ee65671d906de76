// Tasks and functions imported through modports, exported from a module into an
// interface with extern prototypes, and called through the port.
interface zt_sfi_bus;
  logic [7:0] data;
  int count;
  function automatic logic [7:0] parity_of(logic [7:0] v); return {7'b0, ^v}; endfunction
  task automatic put(input logic [7:0] v); data = v; count++; endtask
  extern function int peer_status();
  extern task peer_reset(input int code);
  modport host(import put, import parity_of, import peer_status, output data);
  modport dev(export peer_status, export peer_reset, input data, ref count);
endinterface

module zt_sfi_dev(zt_sfi_bus.dev b);
  int last;
  function int b.peer_status(); return last + b.count; endfunction
  task b.peer_reset(input int code); last = code; endtask
endmodule

module zt_sfi_host(zt_sfi_bus.host b);
  logic [7:0] p;
  initial begin
    b.put(8'h5a);
    p = b.parity_of(b.data);
    if (b.peer_status() > 0) p = ~p;
  end
endmodule

module zt_sfi_top;
  zt_sfi_bus bus ();
  zt_sfi_dev d (.b(bus));
  zt_sfi_host h (.b(bus));
  initial bus.peer_reset(3);
endmodule
