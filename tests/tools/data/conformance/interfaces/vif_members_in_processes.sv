// Members of an interface read and written through virtual interface handles in processes,
// functions, tasks and class methods, and the interface instance itself read continuously.
interface vmp_if (input logic clk);
  logic [7:0] data;
  logic valid;
  modport mon (input data, valid);
endinterface
class vmp_drv;
  virtual vmp_if vi;
  function new(virtual vmp_if v);
    vi = v;
  endfunction
  function logic [7:0] peek();
    return vi.data;
  endfunction
  task drive(logic [7:0] d);
    @(posedge vi.clk);
    vi.data <= d;
    vi.valid <= 1'b1;
  endtask
endclass
module vmp_top (input logic clk, output logic [7:0] seen, output logic direct);
  vmp_if bus (clk);
  virtual vmp_if vh = bus;
  virtual vmp_if.mon vm = bus.mon;
  vmp_drv drv;
  logic [7:0] last;
  assign direct = bus.valid;
  always_comb seen = vh.data;
  always @(posedge clk) last <= vm.data;
  initial begin
    drv = new(bus);
    drv.drive(8'h5a);
    if (drv.peek() != vh.data) $display("mismatch %0d", vm.valid);
  end
endmodule
