// A stream bench on the mlib44 library: a producer putting into a suffixed put imp, an
// analysis FIFO between monitor and checker, a sequence library, factory overrides by type
// and by name, callbacks on the producer, a report catcher that demotes one id, barriers and
// event pools between threads, and per-item timeouts through processes.
`include "mlib44_macros.svh"

package s44_stream_pkg;
  import mlib44_pkg::*;

  typedef struct packed {
    logic [7:0] channel;
    logic [23:0] length;
  } s44_hdr_t;

  class s44_pkt extends m44_sequence_item;
    rand s44_hdr_t hdr;
    rand byte unsigned payload [];
    rand bit corrupt;
    static int unsigned n_created;

    constraint c_len { payload.size() == hdr.length; hdr.length inside {[1:64]}; }
    constraint c_corrupt { soft corrupt == 0; }
    constraint c_chan { hdr.channel < 4; }

    `m44_object_utils_begin(s44_pkt)
      `m44_field_int(hdr)
      `m44_field_int(corrupt, `M44_NOCOMPARE)
    `m44_object_utils_end

    function new(string name = "s44_pkt");
      super.new(name);
      n_created++;
    endfunction

    function void post_randomize();
      if (corrupt && payload.size()) payload[0] ^= 8'hff;
    endfunction

    function int unsigned checksum();
      checksum = payload.sum() with (int'(item));
    endfunction
  endclass

  // A derived packet the test puts in place of the base through the factory.
  class s44_long_pkt extends s44_pkt;
    constraint c_long { hdr.length > 32; }
    `m44_object_utils(s44_long_pkt)
    function new(string name = "s44_long_pkt");
      super.new(name);
    endfunction
  endclass

  typedef class s44_producer;

  virtual class s44_producer_cb extends m44_callback;
    function new(string name = "s44_producer_cb");
      super.new(name);
    endfunction
    pure virtual function void pre_send(s44_producer prod, s44_pkt pkt);
    virtual function void post_send(s44_producer prod, s44_pkt pkt);
    endfunction
  endclass

  typedef m44_callbacks #(s44_producer, s44_producer_cb) s44_producer_cbs_t;

  `m44_put_imp_decl(_pkt)

  class s44_producer extends m44_component;
    m44_blocking_put_port #(s44_pkt) out;
    m44_analysis_port #(s44_pkt) ap;
    int unsigned n_pkts = 8;
    `m44_register_cb(s44_producer, s44_producer_cb)
    `m44_component_utils_begin(s44_producer)
      `m44_field_int(n_pkts, `M44_DEFAULT | `M44_DEC)
    `m44_component_utils_end

    function new(string name, m44_component parent);
      super.new(name, parent);
      out = new("out", this);
      ap = new("ap", this);
    endfunction

    virtual function void build_phase(m44_phase phase);
      int n;
      if (m44_config_db #(int)::get(this, "", "n_pkts", n)) n_pkts = n;
    endfunction

    virtual task run_phase(m44_phase phase);
      raise_objection(phase, "producing");
      for (int i = 0; i < n_pkts; i++) begin
        s44_pkt pkt = s44_pkt::type_id::create($sformatf("pkt%0d", i), this);
        if (!pkt.randomize() with { hdr.channel == i % 4; }) `m44_error("RND", pkt.get_name())
        `m44_do_callbacks(s44_producer, s44_producer_cb, pre_send(this, pkt))
        out.put(pkt);
        ap.write(pkt);
        `m44_do_callbacks(s44_producer, s44_producer_cb, post_send(this, pkt))
      end
      drop_objection(phase, "producing");
    endtask
  endclass

  class s44_consumer extends m44_component implements m44_listener #(s44_pkt);
    m44_blocking_put_imp_pkt #(s44_pkt, s44_consumer) in;
    protected s44_pkt m_pkts [$];
    protected int unsigned m_by_channel [logic [7:0]];
    m44_barrier done_barrier;
    `m44_component_utils(s44_consumer)

    function new(string name, m44_component parent);
      super.new(name, parent);
      in = new("in", this);
    endfunction

    virtual task put_pkt(s44_pkt pkt);
      // Each packet takes as many cycles as bytes, bounded by a timeout.
      bit in_time;
      fork
        begin
          #(pkt.hdr.length * 1ns);
          in_time = 1;
        end
        begin
          #50ns;
        end
      join_any
      disable fork;
      if (!in_time) `m44_warning("SLOW", $sformatf("%s took too long", pkt.get_name()))
      notify(pkt);
    endtask

    virtual function void notify(s44_pkt item);
      m_pkts.push_back(item);
      m_by_channel[item.hdr.channel]++;
    endfunction

    function int unsigned count(logic [7:0] channel);
      return m_by_channel.exists(channel) ? m_by_channel[channel] : 0;
    endfunction
  endclass

  class s44_checker extends m44_component;
    m44_tlm_analysis_fifo #(s44_pkt) fifo;
    m44_blocking_get_port #(s44_pkt) get_port;
    m44_event_counter #(s44_pkt) counter;
    `m44_component_utils(s44_checker)

    function new(string name, m44_component parent);
      super.new(name, parent);
    endfunction

    virtual function void build_phase(m44_phase phase);
      fifo = new("fifo", this);
      get_port = new("get_port", this);
      counter = new("counter");
    endfunction

    virtual function void connect_phase(m44_phase phase);
      get_port.connect(fifo.get_peek_export);
    endfunction

    virtual task run_phase(m44_phase phase);
      m44_event_pool pool = m44_event_pool::get_global_pool();
      m44_event #(m44_object) first_pkt = pool.get("first_pkt");
      forever begin
        s44_pkt pkt;
        get_port.get(pkt);
        if (!first_pkt.is_on()) first_pkt.trigger(pkt);
        counter.notify(pkt);
        if (pkt.corrupt) `m44_error("CORRUPT", {pkt.get_name(), " arrived corrupt"})
      end
    endtask

    virtual function void report_phase(m44_phase phase);
      m44_stateful st = counter;
      m44_summarisable sm = counter;
      `m44_info("CHK", {"checked ", sm.summary(m44_summarisable::M44_SUMMARY_FULL)}, M44_LOW)
      if (st.state_count() == 0) `m44_error("CHK", "no packets checked")
    endfunction
  endclass

  // Counts the packets of each channel before they go out.
  class s44_count_cb extends s44_producer_cb;
    int unsigned per_channel [4];
    function new(string name = "count_cb");
      super.new(name);
    endfunction
    virtual function void pre_send(s44_producer prod, s44_pkt pkt);
      per_channel[pkt.hdr.channel[1:0]]++;
    endfunction
  endclass

  // Demotes the consumer's slowness warnings to information.
  class s44_demoter extends m44_report_catcher;
    int unsigned caught;
    function new(string name = "demoter");
      super.new(name);
    endfunction
    virtual function action_e catch_message(m44_report_message msg);
      if (msg.id == "SLOW" && msg.severity == M44_WARNING) begin
        msg.severity = M44_INFO;
        caught++;
      end
      return THROW;
    endfunction
  endclass

  class s44_stream_seq_lib extends m44_sequence_library #(s44_pkt);
    `m44_object_utils(s44_stream_seq_lib)
    function new(string name = "s44_stream_seq_lib");
      super.new(name);
    endfunction
  endclass

  class s44_stream_test extends m44_test;
    s44_producer prod;
    s44_consumer cons;
    s44_checker chk;
    s44_count_cb count_cb;
    s44_demoter demoter;
    `m44_component_utils(s44_stream_test)

    function new(string name = "s44_stream_test", m44_component parent = null);
      super.new(name, parent);
    endfunction

    virtual function void build_phase(m44_phase phase);
      s44_pkt::type_id::set_type_override(s44_long_pkt::get_type());
      m44_factory::get().set_type_override_by_name("s44_pkt", "s44_long_pkt", 0);
      m44_config_db #(int)::set(this, "pro*", "n_pkts", 12);
      m44_config_db #(string)::set(null, "/.*cons.*/", "label", "consumer");
      prod = s44_producer::type_id::create("prod", this);
      cons = s44_consumer::type_id::create("cons", this);
      chk = s44_checker::type_id::create("chk", this);
      count_cb = new();
      demoter = new();
      s44_producer_cbs_t::add(prod, count_cb);
      m44_report_server::get().add_catcher(demoter);
    endfunction

    virtual function void connect_phase(m44_phase phase);
      prod.out.connect(cons.in);
      prod.ap.connect(chk.fifo.analysis_export);
    endfunction

    virtual function void end_of_elaboration_phase(m44_phase phase);
      m44_factory::get().print_overrides();
      s44_producer_cbs_t::display(prod);
    endfunction

    virtual task run_phase(m44_phase phase);
      m44_barrier sync = m44_barrier_pool::get_global("sync");
      m44_event #(m44_object) first_pkt = m44_event_pool::get_global("first_pkt");
      m44_object data;
      phase.phase_done.set_drain_time(this, 20ns);
      sync.set_threshold(2);
      fork
        begin
          first_pkt.wait_ptrigger_data(data);
          sync.wait_for();
        end
        begin
          #5ns;
          sync.wait_for();
        end
      join
      if (data == null) `m44_error("EVT", "first packet event carried no packet")
    endtask

    virtual function void check_phase(m44_phase phase);
      int unsigned sum = 0;
      foreach (count_cb.per_channel[c]) sum += count_cb.per_channel[c];
      if (sum != prod.n_pkts) `m44_error("CNT", $sformatf("%0d counted, %0d sent", sum, prod.n_pkts))
      for (int c = 0; c < 4; c++)
        if (cons.count(c) != count_cb.per_channel[c]) `m44_error("CNT", $sformatf("channel %0d", c))
    endfunction
  endclass
endpackage

module tb_s44_stream_test;
  import mlib44_pkg::*;
  import s44_stream_pkg::*;

  initial begin
    m44_report_server srv = m44_report_server::get();
    srv.max_quit_count = 5;
    srv.set_severity_action(M44_WARNING, M44_DISPLAY);
    m44_root::get().set_timeout(5us, 0);
    m44_run_test("s44_stream_test");
  end

  final begin
    $display("errors %0d", m44_report_server::get().get_severity_count(M44_ERROR));
  end
endmodule
