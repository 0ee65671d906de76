// An `extern forkjoin` task of an interface, exported through a modport and given a body by
// each of two modules on the same interface instance; a caller starts it once for all.
interface zu_fj_net;
  int hits;
  extern forkjoin task probe(input int id);
  modport node (export probe, ref hits);
  modport ctl (import probe);
endinterface

module zu_fj_node #(parameter int ID = 0) (zu_fj_net.node n);
  task n.probe(input int id);
    if (id == ID) n.hits++;
  endtask
endmodule

module zu_fj_ctl (zu_fj_net.ctl c);
  initial c.probe(1);
endmodule

module zu_fj_top;
  zu_fj_net net ();
  zu_fj_node #(.ID(1)) n1 (.n(net.node));
  zu_fj_node #(.ID(2)) n2 (.n(net.node));
  zu_fj_ctl c (.c(net.ctl));
endmodule
