// A layered bench on the mlib44 library: two agents of one parameterised class under a
// virtual sequencer, a configuration object handed down through the store, a virtual
// sequence reaching its sequencers through p_sequencer, methods defined out of their
// classes, class-scoped types used from outside, and $cast chains over the component tree.
`include "mlib44_macros.svh"

package s44_vseq_pkg;
  import mlib44_pkg::*;

  class s44_cfg extends m44_object;
    const int unsigned n_lanes;
    int unsigned lane_mask = '1;
    mlib44_pkg::severity_e stop_on = mlib44_pkg::M44_ERROR;
    m44_agent::active_e lane_mode = m44_agent::M44_ACTIVE;
    string lane_names [$];

    `m44_object_utils_begin(s44_cfg)
      `m44_field_int(lane_mask)
      `m44_field_enum(mlib44_pkg::severity_e, stop_on)
      `m44_field_enum(m44_agent::active_e, lane_mode, `M44_PRINT)
    `m44_object_utils_end

    function new(string name = "s44_cfg", int unsigned lanes = 2);
      super.new(name);
      n_lanes = lanes;
      for (int i = 0; i < lanes; i++) lane_names.push_back($sformatf("lane%0d", i));
    endfunction

    function bit lane_on(int unsigned lane);
      return lane < n_lanes && lane_mask[lane];
    endfunction
  endclass

  class s44_lane_item #(int W = 16) extends m44_sequence_item;
    typedef s44_lane_item #(W) this_type;
    rand logic [W-1:0] word;
    rand bit last;
    `m44_object_param_utils_begin(this_type)
      `m44_field_int(word)
      `m44_field_int(last)
    `m44_object_utils_end
    function new(string name = "s44_lane_item");
      super.new(name);
    endfunction
  endclass

  class s44_lane_agent #(int W = 16) extends m44_agent;
    typedef s44_lane_agent #(W) this_type;
    typedef s44_lane_item #(W) item_t;
    m44_sequencer #(item_t) sqr;
    m44_analysis_port #(item_t) ap;
    int unsigned lane;
    `m44_component_param_utils(s44_lane_agent #(W))

    // Statistics kept per agent by a nested class.
    class stats_t;
      int unsigned items;
      int unsigned lasts;
      function void note(item_t it);
        items++;
        if (it.last) lasts++;
      endfunction
    endclass
    stats_t stats = new();

    function new(string name, m44_component parent);
      super.new(name, parent);
    endfunction

    extern virtual function void build_phase(m44_phase phase);
    extern virtual task run_phase(m44_phase phase);
    extern protected function void m_account(item_t it);
  endclass

  function void s44_lane_agent::build_phase(m44_phase phase);
    super.build_phase(phase);
    ap = new("ap", this);
    if (get_is_active() == M44_ACTIVE) sqr = new("sqr", this);
  endfunction

  task s44_lane_agent::run_phase(m44_phase phase);
    item_t it;
    if (sqr == null) return;
    forever begin
      sqr.get_next_item(it);
      #(W * 1ns);
      m_account(it);
      ap.write(it);
      sqr.item_done();
    end
  endtask

  function void s44_lane_agent::m_account(item_t it);
    stats.note(it);
  endfunction

  typedef s44_lane_agent #(16) s44_narrow_agent;
  typedef s44_lane_agent #(64) s44_wide_agent;

  class s44_vsequencer extends m44_sequencer #(m44_sequence_item);
    m44_sequencer #(s44_narrow_agent::item_t) narrow_sqr;
    m44_sequencer #(s44_wide_agent::item_t) wide_sqr;
    s44_cfg cfg;
    `m44_component_utils(s44_vsequencer)
    function new(string name, m44_component parent);
      super.new(name, parent);
    endfunction
  endclass

  class s44_lane_seq #(int W = 16) extends m44_sequence #(s44_lane_item #(W));
    typedef s44_lane_seq #(W) this_type;
    rand int unsigned n = 3;
    constraint c_n { n inside {[1:4]}; }
    `m44_object_param_utils(this_type)
    function new(string name = "s44_lane_seq");
      super.new(name);
    endfunction
    virtual task body();
      for (int i = 0; i < n; i++) begin
        `m44_do_with(req, { last == (i == local::n - 1); })
      end
    endtask
  endclass

  class s44_top_vseq extends m44_sequence;
    `m44_object_utils(s44_top_vseq)
    `m44_declare_p_sequencer(s44_vsequencer)
    function new(string name = "s44_top_vseq");
      super.new(name);
    endfunction

    virtual task body();
      s44_lane_seq #(16) nseq;
      s44_lane_seq #(64) wseq;
      fork
        if (p_sequencer.cfg.lane_on(0)) `m44_do_on_with(nseq, p_sequencer.narrow_sqr, { n == 2; })
        if (p_sequencer.cfg.lane_on(1)) `m44_do_on_with(wseq, p_sequencer.wide_sqr, { n >= 1; })
      join
    endtask
  endclass

  class s44_vseq_env extends m44_env;
    s44_narrow_agent narrow;
    s44_wide_agent wide;
    s44_vsequencer vsqr;
    s44_cfg cfg;
    `m44_component_utils(s44_vseq_env)

    function new(string name = "env", m44_component parent = null);
      super.new(name, parent);
    endfunction

    virtual function void build_phase(m44_phase phase);
      m44_object obj;
      if (!m44_config_db #(m44_object)::get(this, "", "cfg", obj) || !$cast(cfg, obj))
        `m44_fatal("NOCFG", "no s44_cfg for the environment")
      narrow = s44_narrow_agent::type_id::create("narrow", this);
      wide = s44_wide_agent::type_id::create("wide", this);
      vsqr = s44_vsequencer::type_id::create("vsqr", this);
    endfunction

    virtual function void connect_phase(m44_phase phase);
      vsqr.narrow_sqr = narrow.sqr;
      vsqr.wide_sqr = wide.sqr;
      vsqr.cfg = cfg;
    endfunction

    // Every agent below, whatever its width, through casts from the tree.
    function int unsigned count_agents();
      m44_component kids [$];
      get_children(kids);
      foreach (kids[i]) begin
        m44_agent agent;
        s44_narrow_agent n;
        s44_wide_agent w;
        if (!$cast(agent, kids[i])) continue;
        if ($cast(n, agent)) count_agents++;
        else if ($cast(w, agent)) count_agents++;
      end
    endfunction
  endclass

  class s44_vseq_test extends m44_test;
    s44_vseq_env env;
    `m44_component_utils(s44_vseq_test)
    function new(string name = "s44_vseq_test", m44_component parent = null);
      super.new(name, parent);
    endfunction

    virtual function void build_phase(m44_phase phase);
      s44_cfg cfg = new("cfg", 2);
      cfg.lane_mask = 'b11;
      m44_config_db #(m44_object)::set(this, "env", "cfg", cfg);
      m44_config_db #(int)::set(this, "env.wide", "is_active", int'(m44_agent::M44_ACTIVE));
      env = s44_vseq_env::type_id::create("env", this);
    endfunction

    virtual task run_phase(m44_phase phase);
      s44_top_vseq vseq = s44_top_vseq::type_id::create("vseq");
      m44_resource #(int) handle = m44_resource #(int)::get_type_handle();
      raise_objection(phase);
      `m44_info_context("VSEQ", {"starting on ", handle.get_type_handle_name()}, M44_MEDIUM, env.vsqr)
      fork
        vseq.start(env.vsqr);
        begin
          vseq.wait_for_sequence_state(M44_SEQ_ENDED | M44_SEQ_FINISHED);
          `m44_info("VSEQ", "virtual sequence ended", M44_HIGH)
        end
      join
      if (env.count_agents() != 2) `m44_error("AGENTS", "two lane agents expected")
      if (env.narrow.stats.lasts != 1) `m44_error("LAST", $sformatf("%0d last words", env.narrow.stats.lasts))
      drop_objection(phase);
    endtask
  endclass
endpackage

module tb_s44_vseq_env;
  import mlib44_pkg::*;
  import s44_vseq_pkg::*;

  mlib44_pkg::severity_e worst = mlib44_pkg::M44_INFO;

  initial begin
    m44_run_test("s44_vseq_test");
  end

  final begin
    for (severity_e s = s.first(); ; s = s.next()) begin
      if (m44_report_server::get().get_severity_count(s) != 0) worst = s;
      if (s == s.last()) break;
    end
    $display("worst severity %s", worst.name());
  end
endmodule
