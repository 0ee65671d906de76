// hdlx2: -m sv2017 --var-usage
// Through a port of a modport only what the modport lists is reached: a variable or net of
// the interface left out of it is refused, read or written, and so is a port of the
// interface. Listed signals and ports, named port expressions, imported tasks, parameters
// and ports without a modport are accepted.
interface bus #(parameter W = 4) (input logic clk);
  logic [W-1:0] data, spare;
  wire ready;
  logic [7:0] wide;
  task automatic ping(); endtask
  modport ctrl(output data, input .low(wide[3:0]), import ping);
  modport watch(input clk, data, spare, ready);
endinterface
module clean_user(bus.ctrl p, bus.watch w, bus q);
  logic [3:0] seen;
  assign p.data = w.spare;
  assign seen = p.low;
  always @(posedge w.clk) p.ping();
  initial $display("%0d %b %b", p.W, q.spare, w.ready);
endmodule
module hidden_read(bus.ctrl p, output logic o, r);
  assign o = p.spare[0];
  always @(posedge p.clk)
    r <= p.ready;
endmodule
module hidden_write(bus.watch w);
  assign w.wide = 8'h0;
endmodule
