// Tests. The bench names one with +V48_TEST=<name>; the factory makes it by that name.
`include "v48_defs.svh"

package v48_test_pkg;
  timeunit 1ns;
  timeprecision 100ps;

  import v48_types_pkg::*;
  import v48_base_pkg::*;
  import v48_bus_pkg::*;
  import v48_strm_pkg::*;
  import v48_seq_pkg::*;
  import v48_env_pkg::*;

  class v48_test extends v48_component;
    v48_env env;
    protected v48_runner m_runner;

    `V48_FACTORY(v48_test)

    function new(string name = "v48_test", v48_component parent = null);
      super.new(name, parent);
      m_runner = v48_runner::get();
    endfunction

    virtual function void build();
      env = new("env", this);
    endfunction

    // Each test runs its stimulus here, holding an objection while it does.
    virtual task stimulus();
      bus_rand_seq s = new("warmup");
      s.start(env.vs.bus);
    endtask

    virtual task run();
      m_runner.raise();
      stimulus();
      m_runner.drop();
    endtask

    virtual function void report();
      v48_log log = v48_log::get();
      if (log.passed()) $display("%s PASSED (%0d notes)", get_name(), log.count(SEV_NOTE));
      else $display("%s FAILED (%0d failures, %0d reporters)", get_name(), log.count(SEV_FAIL),
                    log.instances());
    endfunction
  endclass

  // Writes and reads back, then a locked read-modify-write, several times in parallel threads
  // that take turns through a semaphore.
  class v48_regs_test extends v48_test;
    local semaphore m_turns;

    `V48_FACTORY(v48_regs_test)

    function new(string name = "v48_regs_test", v48_component parent = null);
      super.new(name, parent);
      m_turns = new(1);
    endfunction

    virtual task stimulus();
      process threads[3];
      for (int t = 0; t < 3; t++) begin
        automatic int id = t;
        fork
          begin
            threads[id] = process::self();
            m_turns.get(1);
            one_round(id);
            m_turns.put(1);
          end
        join_none
      end
      #0;
      foreach (threads[t]) if (threads[t] != null) threads[t].await();
    endtask

    local task one_round(int id);
      bus_wr_rd_seq wr = new($sformatf("wr_rd_%0d", id));
      bus_rmw_seq rmw = new($sformatf("rmw_%0d", id));
      if (!wr.randomize() with { n == 2 + local::id; }) return;
      wr.start(env.vs.bus);
      if (!rmw.randomize(set_bit)) return;
      rmw.start(env.vs.bus);
    endtask
  endclass

  // Streams packets through the FIFO while register traffic runs; stops the register traffic
  // once the packets are through, whichever finishes first.
  class v48_stream_test extends v48_test;
    strm_packet sent[$];

    `V48_FACTORY(v48_stream_test)

    function new(string name = "v48_stream_test", v48_component parent = null);
      super.new(name, parent);
    endfunction

    virtual task stimulus();
      strm_lane_seq lanes = strm_lane_seq::proxy_t::make("lanes");
      process bus_thread;
      if (lanes == null || env.src == null) return;
      fork
        begin
          bus_rand_seq s = new("background");
          bus_thread = process::self();
          s.start(env.vs.bus);
        end
        lanes.start(env.vs.src, sent);
      join_any
      foreach (sent[i]) env.pkts.exp_in.put(sent[i]);
      if (bus_thread != null && bus_thread.status() != process::FINISHED) bus_thread.kill();
      disable fork;
    endtask
  endclass

  // The register test with the error injection switched on and the stream left out.
  class v48_err_test extends v48_regs_test;
    `V48_FACTORY(v48_err_test)

    function new(string name = "v48_err_test", v48_component parent = null);
      super.new(name, parent);
    endfunction

    virtual function void build();
      env_cfg cfg = new("env");
      if (!cfg.randomize() with { has_stream == 0; n_err_injections inside {[1:3]}; })
        v48_log::get().fail("TEST", "configuration does not randomize");
      v48_cfg #(env_cfg)::set({get_name(), ".env"}, cfg);
      super.build();
    endfunction
  endclass

  // Makes the named test through the factory and runs it under the runner.
  task automatic run_test(string default_name = "v48_regs_test");
    string name;
    v48_object made;
    v48_test test;
    if (!$value$plusargs("V48_TEST=%s", name)) name = default_name;
    made = v48_factory::create(name, name);
    if (made == null || !$cast(test, made)) begin
      v48_log::get().fail("TEST", {"no test named ", name});
      return;
    end
    v48_runner::get().run_all(test);
  endtask
endpackage
