// Modport expressions naming parts of a vector, and modport import and export of tasks.
interface if_mpx;
  logic [7:0] bus;
  logic ack;
  modport lo (input .low(bus[3:0]), output ack);
  modport hi (input .high(bus[7:4]), import task poke(int v));
  task poke(int v); bus = v; endtask
endinterface
module if_mpx_user (if_mpx.lo p, if_mpx.hi h);
  assign p.ack = |p.low;
  initial h.poke(8'h10);
endmodule
module if_mpx_top;
  if_mpx i ();
  if_mpx_user u (.p(i), .h(i));
endmodule
