// A task exported through a modport and defined by the connected module, and called from the interface.
interface if_mex;
  logic go;
  extern task run(int n);
  modport target (input go, export run);
  initial if (go) run(2);
endinterface
module if_mex_target (if_mex.target p);
  int total;
  task p.run(int n);
    total += n;
  endtask
endmodule
module if_mex_top;
  if_mex i ();
  if_mex_target t (i);
endmodule
