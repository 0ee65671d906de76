interface if_bus #(parameter int W = 8) (input logic clk);
  logic [W-1:0] data;
  logic valid, ready;
  modport master (output data, valid, input ready, import task send(input logic [W-1:0] d));
  modport slave (input data, valid, output ready, import function logic can_take());
  modport mon (input data, valid, ready);
  modport expr_mp (input .low(data[3:0]), output .flag(valid));
  task send(input logic [W-1:0] d);
    data = d;
    valid = 1;
  endtask
  function logic can_take();
    return !valid;
  endfunction
  clocking cb @(posedge clk);
    input data;
  endclocking
  modport tb (clocking cb);
endinterface
module if_master (if_bus.master m);
  initial m.send(8'h12);
endmodule
module if_slave (if_bus.slave s);
  assign s.ready = s.can_take();
endmodule
module if_generic (interface g);
  initial $display("%0d", g.data);
endmodule
module if_top;
  logic clk;
  if_bus bus (clk);
  if_bus #(.W(16)) wide (.clk(clk));
  if_master um (.m(bus.master));
  if_slave us (bus);
  if_generic ug (bus.mon);
endmodule
