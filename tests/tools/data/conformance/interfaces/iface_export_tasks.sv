// Interface subroutines supplied by the modules that use them: exported through a
// modport by name and with a prototype, an extern forkjoin task shared by several
// instances, and imported calls made through the modport.
interface iet_bus;
  logic [7:0] data;
  extern task put(input logic [7:0] v);
  extern forkjoin task probe(input int id);
  modport tgt (export put, export task probe(input int id));
  modport ini (import put, import probe);
endinterface
module iet_target (iet_bus.tgt b);
  task b.put(input logic [7:0] v);
    b.data = v;
  endtask
  task b.probe(input int id);
    $display("probe %0d", id);
  endtask
endmodule
module iet_initiator (iet_bus.ini b);
  initial begin
    b.put(8'h5);
    b.probe(1);
  end
endmodule
module iet_ports_top;
  iet_bus bus ();
  iet_target t (bus);
  iet_initiator i (bus);
endmodule
