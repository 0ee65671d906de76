// A registry and out-of-order bench on the mlib46 library: overrides by type and by instance
// path, creation by name, items answered out of order into a scoreboard keyed by tag, and a
// pool of workers the test pauses, stops and waits for.
`include "mlib46_macros.svh"

package s46_fac_pkg;
  import mlib46_pkg::*;

  class s46_item_a extends m46_item;
    `m46_register(s46_item_a)
    constraint c_low { addr < 16'h1000; }
    function new(string name = "s46_item_a");
      super.new(name);
    endfunction
  endclass

  class s46_item_b extends s46_item_a;
    `m46_register(s46_item_b)
    constraint c_low { addr >= 16'h8000; }
    function new(string name = "s46_item_b");
      super.new(name);
    endfunction
  endclass

  // A parameterised item registered without a constant name.
  class s46_wide_item #(int W = 64) extends m46_item;
    typedef s46_wide_item #(W) this_t;
    rand bit [W-1:0] wide;
    `m46_register_param(this_t)
    function new(string name = "s46_wide_item");
      super.new(name);
    endfunction
  endclass

  // A job that sends answers for its tags, late ones last.
  class s46_answer_job extends m46_job;
    m46_item_ooo_sb sb;
    m46_item items[$];
    m46_barrier barrier;

    function new(string name, m46_item_ooo_sb sb, m46_barrier barrier);
      super.new(name);
      this.sb = sb;
      this.barrier = barrier;
    endfunction

    virtual task run();
      barrier.arrive();
      items.shuffle();
      items.sort() with (item.tag % 2);
      foreach (items[i]) begin
        #1ns;
        sb.write_actual(items[i].get_key(), items[i]);
      end
    endtask
  endclass

  class s46_idle_job extends m46_job;
    function new(string name = "idle");
      super.new(name);
    endfunction
    virtual task run();
      forever #10ns;
    endtask
  endclass
endpackage

module tb_s46_factory_ooo;
  import mlib46_pkg::*;
  import s46_fac_pkg::*;

  m46_factory fac = m46_factory::get();
  m46_item_ooo_sb sb = new("ooo_sb");
  m46_worker_pool pool = new();
  m46_barrier barrier = new(2);

  initial begin : overrides
    m46_item it;
    m46_object obj;
    s46_wide_item #(16) w16;
    void'(s46_item_a::get_type());
    void'(s46_item_b::get_type());
    m46_item::type_id::set_type_override(s46_item_a::get_type());
    m46_item::type_id::set_inst_override(s46_item_b::get_type(), "env.agent?.drv*");
    it = m46_item::type_id::create("it", "env.agent1");
    if (it.get_type_name() != "s46_item_a") `m46_err("FAC", it.get_type_name())
    it = m46_item::type_id::create("drv_req", "env.agent2");
    if (it.get_type_name() != "s46_item_b") `m46_err("FAC", it.get_type_name())
    obj = fac.create_by_name("s46_item_b", "env", "by_name");
    if (!$cast(it, obj)) `m46_err("FAC", "by name")
    w16 = s46_wide_item #(16)::type_id::create("w16");
    if (w16 == null || $bits(w16.wide) != 16) `m46_err("FAC", "wide")
    if (!m46_glob::match("a*b?c", "axxbyc") || m46_glob::match("a*b", "ac")) `m46_err("FAC", "glob")
    fac.print_overrides();
  end

  initial begin : out_of_order
    s46_answer_job even = new("even", sb, barrier), odd = new("odd", sb, barrier);
    s46_idle_job idle = new();
    int keys[$];
    for (int i = 0; i < 12; i++) begin
      automatic m46_item e = new($sformatf("e%0d", i));
      void'(e.randomize() with { tag == i % 6; dir == M46_WRITE; });
      sb.write_expected(e.get_key(), e);
      if (i % 2) odd.items.push_back(e);
      else even.items.push_back(e);
    end
    pool.spawn("even", even);
    pool.spawn("odd", odd);
    pool.spawn("idle", idle);
    pool.wait_started("idle");
    #15ns;
    pool.pause("idle");
    if (pool.status("idle") != process::SUSPENDED) `m46_warn("POOL", "idle not paused")
    pool.resume("idle");
    pool.await("even");
    pool.wait_done_event("odd");
    sb.crowded_keys(0, keys);
    if (keys.size() != 0) `m46_err("OOO", $sformatf("still waiting: %p", keys))
    pool.stop_all();
    #1;
    if (pool.n_running() != 0) `m46_err("POOL", "workers left running")
    sb.report();
    $finish;
  end
endmodule
