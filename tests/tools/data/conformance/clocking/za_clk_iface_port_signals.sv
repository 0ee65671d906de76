// Clocking blocks sampling signals of an interface port, with the clock taken from it, and an
// interface whose tasks wait cycles of its own default clocking.
interface za_pins_if (input logic clk);
  logic [3:0] data;
  logic valid, ready;
  default clocking za_ic @(posedge clk);
    input ready;
    output data, valid;
  endclocking
  task automatic send(logic [3:0] d);
    za_ic.data <= d;
    za_ic.valid <= 1'b1;
    ##1;
    while (!za_ic.ready) ##1;
    za_ic.valid <= 1'b0;
  endtask
endinterface
module za_clk_iface_port_signals (za_pins_if pins);
  clocking za_sample @(posedge pins.clk);
    input za_d = pins.data, za_v = pins.valid;
    input #1step za_r = pins.ready;
  endclocking
  assert property (@(za_sample) za_sample.za_v && !za_sample.za_r |=> $stable(za_sample.za_d));
  initial begin
    pins.send(4'h9);
    @(za_sample iff za_sample.za_v);
  end
endmodule
