// Interfaces with parameters and ports, modports with every direction, modport expressions,
// import and export of tasks and functions (with prototypes), clocking in modports, interface
// arrays passed whole and by element, and generic interface ports bound to a modport.
interface if_mf_bus #(parameter int W = 8) (input logic clk);
  logic [W-1:0] data;
  logic valid, ready;
  clocking cb @(posedge clk);
    input ready;
    output data, valid;
  endclocking
  function automatic logic idle(); return !valid; endfunction
  task send(input logic [W-1:0] d); data = d; valid = 1; endtask
  modport master (output data, valid, input ready, import send, import function logic idle());
  modport slave (input data, valid, output ready, export task ack());
  modport tb (clocking cb);
  modport low (input .lo(data[W/2-1:0]), output .rdy(ready));
endinterface
module if_mf_slave (if_mf_bus.slave s);
  task s.ack(); s.ready = 1; endtask
endmodule
module if_mf_master (interface.master m);
  initial if (m.idle()) m.send('1);
endmodule
module if_mf_top;
  logic clk;
  if_mf_bus #(16) b (clk);
  if_mf_bus arr [2] (clk);
  if_mf_master mm (b.master);
  if_mf_slave ss (b);
  if_mf_slave s2 (arr[1].slave);
  initial @(b.cb) b.cb.data <= '0;
endmodule
