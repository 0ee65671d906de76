// Members a modport lists, read and written through a virtual interface handle of that
// modport in processes, a function and a class task; the interface instance's members read
// continuously.
interface vmm_if (input logic clk);
  logic [7:0] data;
  logic valid, ready;
  modport drv (output data, valid, input clk, ready);
  modport mon (input data, valid, ready);
endinterface
class vmm_agent;
  virtual vmm_if.drv vd;
  function new(virtual vmm_if.drv v);
    vd = v;
  endfunction
  task send(logic [7:0] d);
    @(posedge vd.clk);
    vd.data <= d;
    vd.valid <= vd.ready;
  endtask
endclass
module vmm_top (input logic clk, output logic [7:0] seen, output logic busy);
  vmm_if bus (clk);
  virtual vmm_if.mon vm = bus.mon;
  vmm_agent agent;
  logic [7:0] last;
  function logic peek();
    return vm.valid & vm.ready;
  endfunction
  assign busy = bus.valid & ~bus.ready;
  always_comb seen = vm.data;
  always @(posedge clk) last <= vm.data;
  initial begin
    agent = new(bus.drv);
    agent.send(8'h3c);
    if (peek()) $display("sent %0d", last);
  end
endmodule
