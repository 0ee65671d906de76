// extern and extern forkjoin tasks of an interface exported through a modport and defined in
// the module connected to it.
interface if_efj_if;
  extern forkjoin task ft(input int v);
  extern task et();
  modport mp (export ft, export et);
endinterface
module if_efj_m (if_efj_if.mp p);
  task p.ft(input int v); endtask
  task p.et(); endtask
endmodule
module if_efj_top; if_efj_if i (); if_efj_m m (i); endmodule
