// A bus-model bench on the mlib46 library: the model drives the bus interface through its
// clocking block, a memory model answers, callbacks trace and drop transfers, and a checker
// installed in the hooks collects the interface's assertion failures.
`include "mlib46_macros.svh"

module s46_mem_model #(parameter int AW = 16, parameter int DW = 32) (m46_bus_if bus);
  logic [DW-1:0] mem [logic [AW-1:0]];
  int unsigned busy_cycles;

  always_ff @(posedge bus.clk or negedge bus.rst_n) begin
    if (!bus.rst_n) begin
      bus.gnt <= 0;
      bus.rvalid <= 0;
      busy_cycles <= 0;
    end else begin
      bus.rvalid <= 0;
      bus.gnt <= bus.req && busy_cycles == 0 && !bus.gnt;
      busy_cycles <= busy_cycles == 0 ? (bus.req ? 1 : 0) : busy_cycles - 1;
      if (bus.req && bus.gnt) begin
        if (bus.we) mem[bus.addr] <= bus.wdata;
        else begin
          bus.rdata <= mem.exists(bus.addr) ? mem[bus.addr] : '0;
          bus.rvalid <= 1;
        end
      end
    end
  end
endmodule

package s46_bfm_pkg;
  import mlib46_pkg::*;
  import mlib46_hooks_pkg::*;

  // Traces every transfer into a queue of lines.
  class s46_trace_cb extends m46_bfm_cb;
    string lines[$];

    function new(string name = "trace");
      super.new(name);
    endfunction

    virtual function string get_type_name();
      return "s46_trace_cb";
    endfunction

    virtual function void post_xfer(m46_bus_bfm bfm, m46_item it);
      lines.push_back($sformatf("%0t %s %s", $time, bfm.get_name(), it.convert2string()));
    endfunction
  endclass

  // Drops writes to the top page.
  class s46_drop_cb extends m46_bfm_cb;
    int unsigned n_dropped;

    function new(string name = "drop");
      super.new(name);
    endfunction

    virtual function string get_type_name();
      return "s46_drop_cb";
    endfunction

    virtual function bit pre_xfer(m46_bus_bfm bfm, m46_item it);
      if (it.dir == M46_WRITE && it.addr[15:12] == 4'hf) begin
        n_dropped++;
        return 1;
      end
      return 0;
    endfunction
  endclass

  // A checker for the hooks: counts by kind and fails the test on data errors.
  class s46_strict_hook extends m46_check_hook;
    int unsigned n[m46_hook_kind_e];
    string first_where;

    virtual function void failed(m46_hook_kind_e kind, string where, string what);
      n[kind]++;
      if (first_where == "") first_where = where;
      if (kind == M46H_DATA) `m46_err("HOOK", {where, ": ", what})
      else `m46_warn("HOOK", {where, ": ", what})
    endfunction
  endclass
endpackage

module tb_s46_bfm_cb;
  import mlib46_pkg::*;
  import mlib46_hooks_pkg::*;
  import s46_bfm_pkg::*;

  logic clk = 0, rst_n = 0;
  always #5 clk = ~clk;

  m46_bus_if #(16, 32) bus (.clk(clk), .rst_n(rst_n));
  s46_mem_model #(16, 32) mem (.bus(bus));

  m46_bus_bfm bfm;
  m46_count_sink #(m46_item) sink = new();
  s46_trace_cb trace = new();
  s46_drop_cb drop = new();
  s46_strict_hook hook = new();
  m46_credits credits = new(2);
  m46_item_sb sb = new("bfm_sb");

  initial begin
    m46_item wr, rd;
    m46_item all[$], rds[$];
    m46_hooks::install(hook);
    bfm = new("bfm", bus);
    bfm.connect(sink);
    m46_bfm_cbs::add(null, trace);
    m46_bfm_cbs::add(bfm, drop, 0);
    repeat (3) @(posedge clk);
    rst_n = 1;
    bfm.reset();
    bus.idle_cycles(2);
    for (int i = 0; i < 8; i++) begin
      wr = new($sformatf("wr%0d", i));
      if (!wr.randomize() with { dir == M46_WRITE; addr[15:12] == (i == 5 ? 4'hf : 4'h1); tag == i; })
        `m46_err("BFM", "write")
      credits.take();
      bfm.xfer(wr);
      credits.give();
      rd = new($sformatf("rd%0d", i));
      rd.copy(wr);
      rd.dir = M46_READ;
      if (i != 5) sb.write_expected(wr);
      bfm.xfer(rd);
      if (i != 5) sb.write_actual(rd);
    end
    drop.set_enabled(0);
    if (m46_bfm_cbs::count(bfm) != 2) `m46_err("BFM", "callback count")
    void'(m46_bfm_cbs::delete(bfm, drop));
    m46_bfm_cbs::display(bfm);
    sink.take_all(all);
    bfm.reads(rds);
    $display("%s; %0d seen, %0d reads, %0d traced, %0d dropped", bfm.describe(), all.size(), rds.size(),
             trace.lines.size(), drop.n_dropped);
    sb.report();
    if (!bus.idle()) `m46_warn("BFM", "bus not idle at the end")
    $finish;
  end

  // An environment of two agents configured through the store: the interface for both by a
  // pattern, one made passive by its exact path.
  initial begin : env_build
    m46_component env;
    m46_bus_agent agent0, agent1;
    env = new("env", m46_component::get_top());
    agent0 = new("agent0", env);
    agent1 = new("agent1", env);
    m46_vif_config::set("env.agent*", "vif", bus);
    m46_int_config::set("env.agent1", "active", 0);
    m46_int_config::set("*", "verbosity", 2);
    m46_string_config::set("env.*", "mode", "checking");
    m46_component::get_top().build_tree();
    if (agent1.active || agent0.verbosity != 2 || agent0.vif != bus) `m46_err("ENV", "settings not applied")
    m46_vif_config::dump();
    fork
      agent1.run();
      agent0.expect_answer();
    join_none
  end

  // The full model seen through each of its interface classes.
  initial begin : views
    m46_xfer_if x;
    m46_reset_if r;
    m46_bfm_if f;
    m46_item_sink_if s;
    wait (bfm != null);
    x = bfm;
    f = bfm;
    r = f;
    s = bfm;
    if (!$cast(f, x)) `m46_err("BFM", "cast between interface classes")
    $display("busy %0b: %s", x.busy(), f.describe());
  end
endmodule
