// Virtual-interface values named by hierarchical paths and modports: an instance reached
// through the enclosing module's name, through a submodule, an element of an instance array
// and a modport of each, assigned, passed to a function and pushed into queues of virtual
// interfaces held by a module and by a class; stored through a static method typed by a type
// parameter, chosen by a conditional, put in patterns of arrays and structs (plain instances
// too, by position, by member name and as a default), and compared.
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
class r44_vh_db #(type T = int);
  static T store [string];
  static function void set(string name, T value);
    store[name] = value;
  endfunction
endclass
class r44_vh_cfg;
  virtual r44_vh_if #(8) vif;
  virtual r44_vh_if #(8).mon vmon;
endclass
class r44_vh_env;
  r44_vh_cfg cfg = new();
endclass
typedef struct { virtual r44_vh_if #(8) vif; int id; } r44_vh_rec_t;
module r44_vh_top;
  logic clk;
  r44_vh_if #(8) bus [2] (clk);
  r44_vh_if #(8) one (clk);
  r44_vh_sub u (clk);
  virtual r44_vh_if #(8) va [2];
  virtual r44_vh_if #(8) vq [$];
  virtual r44_vh_if #(8).mon vm;
  r44_vh_drv #(8) d = new();
  r44_vh_env env = new();
  r44_vh_rec_t rec;
  bit sel;
  int hits;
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
    r44_vh_db #(virtual r44_vh_if #(8))::set("one", r44_vh_top.one);
    r44_vh_db #(virtual r44_vh_if #(8).mon)::set("inner", r44_vh_top.u.inner.mon);
    va = '{r44_vh_top.one, u.inner};
    va[1] = sel ? r44_vh_top.one : u.inner;
    rec = '{r44_vh_top.u.inner, 1};
    rec = '{one, 2};
    rec = '{vif: one, id: 3};
    rec = '{id: 4, default: one};
    rec.vif = r44_vh_top.one;
    env.cfg.vif = r44_vh_top.one;
    env.cfg.vmon = u.inner.mon;
    if (va[0] == r44_vh_top.one || u.inner != rec.vif) hits++;
    d.run(8'h5);
  end
endmodule
