virtual class class_hierarchy_base;
  int unsigned id;
  extern function new(int unsigned i = 0);
  virtual task run(); #1; endtask
  pure virtual function void abs_m(input int x);
  pure virtual protected task abs_t();
endclass
function class_hierarchy_base::new(int unsigned i = 0); id = i; endfunction
class class_hierarchy_d1 extends class_hierarchy_base;
  function new(); super.new(5); endfunction
  virtual function void abs_m(input int x); endfunction
  virtual protected task abs_t(); endtask
  task run(); super.run(); endtask
endclass
class class_hierarchy_d2 #(int W = 8) extends class_hierarchy_d1;
  rand bit [W-1:0] f;
  static const int CW = W;
  constraint cc { f < CW; }
  function class_hierarchy_d2 #(W) clone(); clone = new(); clone.f = f; endfunction
endclass
class class_hierarchy_outer;
  class class_hierarchy_inner; int z; endclass
  class_hierarchy_inner i = new;
  typedef class_hierarchy_d2 #(4) d4_t;
  d4_t h;
endclass
class class_hierarchy_wc;
  virtual class_hierarchy_bus_if vif;
  event done;
  process p;
  mailbox #(int) mb = new(4);
  semaphore sem = new(1);
  task go(); fork begin p = process::self(); mb.put(1); sem.get(); sem.put(); -> done; end join_none endtask
endclass
interface class_hierarchy_bus_if; logic a; endinterface
module class_hierarchy_m; class_hierarchy_d2 #(16) h = new; class_hierarchy_outer o = new; initial begin h.abs_m(1); $display(class_hierarchy_d2#(16)::CW); end endmodule
