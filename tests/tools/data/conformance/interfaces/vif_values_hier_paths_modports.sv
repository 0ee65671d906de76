// Virtual-interface values named by hierarchical paths and modports: an instance reached
// through the enclosing module's name, through a submodule, an element of an instance array
// and a modport of each, assigned, passed to a function and pushed into queues of virtual
// interfaces held by a module and by a class.
interface r44_vh_if #(parameter int W = 4) (input logic clk);
  logic [W-1:0] d;
  clocking cb @(posedge clk); output d; endclocking
  modport drv (clocking cb, output d);
  modport mon (input d);
endinterface
module r44_vh_sub (input logic clk);
  r44_vh_if #(8) inner (clk);
endmodule
class r44_vh_drv #(int W = 4);
  virtual r44_vh_if #(W).drv vif;
  virtual r44_vh_if #(W) vifs [$];
  task run(logic [W-1:0] v);
    @(vif.cb);
    vif.cb.d <= v;
    foreach (vifs[i]) vifs[i].d = v;
  endtask
endclass
module r44_vh_top;
  logic clk;
  r44_vh_if #(8) bus [2] (clk);
  r44_vh_if #(8) one (clk);
  r44_vh_sub u (clk);
  virtual r44_vh_if #(8) va [2];
  virtual r44_vh_if #(8) vq [$];
  virtual r44_vh_if #(8).mon vm;
  r44_vh_drv #(8) d = new();
  function automatic void take(virtual r44_vh_if #(8).mon m);
    vm = m;
  endfunction
  for (genvar g = 0; g < 2; g++) begin : g_conn
    initial va[g] = bus[g];
  end
  initial begin
    d.vif = one.drv;
    d.vifs.push_back(bus[1]);
    d.vifs.push_back(r44_vh_top.one);
    d.vifs.push_front(u.inner);
    vq.insert(0, r44_vh_top.u.inner);
    vq.push_back(one);
    vm = bus[0].mon;
    vm = r44_vh_top.one.mon;
    take(u.inner.mon);
    d.run(8'h5);
  end
endmodule
