// Modports listing clocking blocks and modport expressions over slices, interface types
// taken into a module through a typedef of the port's type, and modports of interface
// array elements given to instances.
interface zt_imf_bus #(parameter int W = 8) (input logic clk);
  typedef logic [W-1:0] word_t;
  word_t data;
  logic valid, ready;
  clocking cb @(posedge clk);
    output data, valid;
    input ready;
  endclocking
  modport drv(clocking cb, input ready);
  modport split(input .hi(data[W-1:W/2]), input .lo(data[W/2-1:0]), output ready);
  modport mon(input data, valid, ready);
endinterface

module zt_imf_watch(zt_imf_bus.split b, output logic [3:0] nib);
  typedef b.word_t word_t;
  word_t copy;
  assign nib = b.hi ^ b.lo;
  assign b.ready = 1'b1;
  always_comb copy = {b.hi, b.lo};
endmodule

module zt_imf_drive(zt_imf_bus.drv b);
  initial begin
    @(b.cb);
    b.cb.data <= '1;
    b.cb.valid <= 1'b1;
  end
endmodule

module zt_imf_top;
  logic clk = 0;
  logic [3:0] n0, n1;
  zt_imf_bus #(8) buses [2] (clk);
  zt_imf_watch w0 (.b(buses[0].split), .nib(n0));
  zt_imf_watch w1 (.b(buses[1]), .nib(n1));
  zt_imf_drive d0 (.b(buses[0].drv));
endmodule
