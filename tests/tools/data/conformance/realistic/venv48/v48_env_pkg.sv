// The environment: both agents, the scoreboards and the virtual sequencer that tests run
// their sequences on.
package v48_env_pkg;
  timeunit 1ns;
  timeprecision 100ps;

  import v48_types_pkg::*;
  import v48_base_pkg::*;
  import v48_bus_pkg::*;
  import v48_strm_pkg::*;
  import v48_sb_pkg::*;

  // Settings of one environment, randomised by the test.
  class env_cfg;
    rand bit has_stream;
    rand bit [2:0] n_err_injections;
    rand int unsigned reset_cycles;
    const string tag;

    constraint c_defaults { soft has_stream == 1; soft n_err_injections == 0; }
    constraint c_reset { reset_cycles inside {[2:10]}; }

    function new(string tag = "env");
      this.tag = tag;
    endfunction
  endclass

  // Drops a given number of writes to the scratch register: errors the scoreboard must see.
  class scratch_dropper extends bus_drv_cb;
    int unsigned left;

    function new(int unsigned n);
      super.new("scratch_dropper");
      left = n;
    endfunction

    virtual function void pre_drive(bus_item it, ref bit drop);
      if (left > 0 && it.is_write() && it.addr == REG_SCRATCH) begin
        drop = 1;
        left--;
      end
    endfunction
  endclass

  // Counts the driven items it is told of through a shared event.
  class drive_counter extends bus_drv_cb;
    int unsigned seen;
    event tick;

    function new(event tick);
      super.new("drive_counter");
      this.tick = tick;
    endfunction

    virtual function void pre_drive(bus_item it, ref bit drop);
    endfunction

    virtual function void post_drive(bus_item it);
      seen++;
      -> tick;
    endfunction
  endclass

  class vseqr extends v48_component;
    bus_seqr bus;
    strm_source src;

    function new(string name, v48_component parent = null);
      super.new(name, parent);
    endfunction

    virtual function string kind();
      return "vseqr";
    endfunction
  endclass

  class v48_env extends v48_component;
    env_cfg cfg;
    bus_agent bus;
    strm_source src;
    strm_sink snk;
    reg_sb regs;
    strm_sb_t pkts;
    vseqr vs;
    event driven;
    drive_counter counter;

    function new(string name, v48_component parent = null);
      super.new(name, parent);
    endfunction

    virtual function string kind();
      return "v48_env";
    endfunction

    virtual function void build();
      if (!v48_cfg #(env_cfg)::get(full_name(), cfg)) begin
        cfg = new(get_name());
        void'(cfg.randomize());
      end
      bus = new("bus", this);
      regs = new("regs", this);
      vs = new("vs", this);
      if (cfg.has_stream) begin
        src = new("src", this);
        snk = new("snk", this);
        pkts = new("pkts", this);
      end
    endfunction

    virtual function void connect();
      bus.mon.subscribe(regs.inbox);
      vs.bus = bus.seqr;
      vs.src = src;
      if (bus.drv != null) begin
        counter = new(driven);
        bus.drv.cbs.add(counter);
        if (cfg.n_err_injections != 0) begin
          scratch_dropper d = new(cfg.n_err_injections);
          bus.drv.cbs.add(d, 1);
        end
      end
    endfunction

    virtual task run();
      strm_packet p;
      if (snk == null) return;
      forever begin
        snk.done.get(p);
        pkts.act_in.put(p);
      end
    endtask

    virtual function void report();
      v48_component all[$];
      int unsigned n_agents;
      children(all);
      foreach (all[i]) begin
        bus_agent a;
        if ($cast(a, all[i])) n_agents++;
      end
      v48_log::get().note("ENV", $sformatf("%0d children, %0d agents, %0d scoreboards", all.size(), n_agents,
                                           strm_sb_t::boards()));
    endfunction
  endclass
endpackage
