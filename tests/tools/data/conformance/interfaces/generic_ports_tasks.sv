interface if_gen_bus #(parameter int W = 8) (input logic clk);
  logic [W-1:0] data;
  logic valid, ready;
  task automatic send(input logic [W-1:0] v);
    data <= v;
    valid <= 1'b1;
    @(posedge clk);
    while (!ready) @(posedge clk);
    valid <= 1'b0;
  endtask
  function automatic logic busy(); return valid && !ready; endfunction
  modport src (output data, valid, input ready, clk, import send, import busy);
  modport dst (input data, valid, clk, output ready);
  modport mon (input data, valid, ready);
endinterface
module if_gen_sink (interface bus);
  always @(posedge bus.clk) bus.ready <= bus.valid;
endmodule
module if_gen_source (if_gen_bus.src port);
  initial begin
    port.send(8'h12);
    if (port.busy()) $display("busy");
  end
endmodule
module if_gen_mon (interface.mon m);
  always @(m.data) if (m.valid && m.ready) $display("%h", m.data);
endmodule
module if_gen_top;
  logic clk = 0;
  if_gen_bus #(.W(8)) bus (.clk(clk));
  if_gen_bus #(16) wide (clk);
  if_gen_source s (.port(bus.src));
  if_gen_sink k (.bus(bus.dst));
  if_gen_mon m (bus.mon);
  if_gen_sink k2 (wide);
endmodule
