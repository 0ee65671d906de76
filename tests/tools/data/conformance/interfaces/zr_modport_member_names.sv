// Interface ports and modport members: a port of a modport type names its members and the
// modport's imported task, a generic interface port takes a modport at the instance, and
// members of an interface port are reached through a hierarchical name of an instance.
interface zr_mm_bus #(parameter int W = 8) (input logic clk);
  logic [W-1:0] data;
  logic valid, ready;
  task automatic put(input logic [W-1:0] d);
    data = d;
    valid = 1'b1;
  endtask
  modport tx (output data, valid, input ready, clk, import put);
  modport rx (input data, valid, clk, output ready);
endinterface

module zr_mm_src (zr_mm_bus.tx b);
  initial begin
    @(posedge b.clk);
    b.put('1);
    wait (b.ready);
    b.valid = 1'b0;
  end
endmodule

module zr_mm_dst (interface b);
  logic [$bits(b.data)-1:0] last;
  always @(posedge b.clk) begin
    b.ready <= 1'b1;
    if (b.valid) last <= b.data;
  end
endmodule

module zr_mm_top;
  logic clk = 0;
  zr_mm_bus #(.W(4)) bus (clk);
  zr_mm_src s (.b(bus.tx));
  zr_mm_dst d (.b(bus.rx));
  initial $display("%0d %b", d.last, bus.valid);
endmodule
