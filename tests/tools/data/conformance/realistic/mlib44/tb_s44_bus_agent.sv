// A bus agent on the mlib44 library: an item with automated fields, sequences started with
// inline constraints, a driver and a monitor on a virtual interface, a scoreboard with two
// suffixed analysis imps, an environment and a test run from the top module.
`include "mlib44_macros.svh"

interface s44_bus_if (input logic clk);
  logic rst_n;
  logic valid, ready, write;
  logic [31:0] addr, wdata, rdata;

  clocking drv_cb @(posedge clk);
    default input #1step output #1;
    output valid, write, addr, wdata;
    input ready, rdata;
  endclocking

  clocking mon_cb @(posedge clk);
    input valid, ready, write, addr, wdata, rdata;
  endclocking

  modport drv (clocking drv_cb, input rst_n);
  modport mon (clocking mon_cb, input rst_n);
endinterface

package s44_bus_pkg;
  import mlib44_pkg::*;

  typedef enum bit [1:0] {S44_READ, S44_WRITE, S44_IDLE} s44_kind_e;

  class s44_bus_item extends m44_sequence_item;
    rand s44_kind_e kind;
    rand bit [31:0] addr;
    rand bit [31:0] data;
    rand int unsigned delay;
    bit [31:0] trail [$];
    string tag = "bus";
    int by_name [string];

    constraint c_addr { addr[1:0] == 2'b00; addr inside {[32'h0000_0000 : 32'h0000_ffff]}; }
    constraint c_delay { delay dist {0 := 60, [1:3] :/ 30, [4:10] :/ 10}; }
    constraint c_kind { kind != S44_IDLE; }

    `m44_object_utils_begin(s44_bus_item)
      `m44_field_enum(s44_kind_e, kind)
      `m44_field_int(addr, `M44_ALL_ON | `M44_HEX)
      `m44_field_int(data)
      `m44_field_int(delay, `M44_NOCOMPARE | `M44_DEC)
      `m44_field_queue_int(trail, `M44_NOPACK)
      `m44_field_string(tag)
      `m44_field_aa_int_string(by_name, `M44_PRINT | `M44_COPY)
    `m44_object_utils_end

    function new(string name = "s44_bus_item");
      super.new(name);
    endfunction

    virtual function string convert2string();
      return $sformatf("%s addr=%08h data=%08h delay=%0d", kind.name(), addr, data, delay);
    endfunction

    virtual function bit do_compare(m44_object rhs, m44_field_ctx ctx);
      s44_bus_item that;
      if (!$cast(that, rhs)) return 0;
      return kind == that.kind && (kind == S44_READ || data == that.data);
    endfunction
  endclass

  typedef m44_sequencer #(s44_bus_item) s44_sequencer;

  class s44_base_seq extends m44_sequence #(s44_bus_item);
    rand int unsigned n_items = 4;
    constraint c_n { n_items inside {[1:16]}; }
    `m44_object_utils(s44_base_seq)
    `m44_declare_p_sequencer(s44_sequencer)

    function new(string name = "s44_base_seq");
      super.new(name);
    endfunction

    virtual task pre_body();
      if (starting_phase_ok()) `m44_info("SEQ", {get_name(), " starts"}, M44_HIGH)
    endtask

    function bit starting_phase_ok();
      return m_sequencer != null;
    endfunction
  endclass

  class s44_write_seq extends s44_base_seq;
    bit [31:0] base = 'h100;
    `m44_object_utils_begin(s44_write_seq)
      `m44_field_int(base)
    `m44_object_utils_end

    function new(string name = "s44_write_seq");
      super.new(name);
    endfunction

    virtual task body();
      for (int i = 0; i < n_items; i++) begin
        `m44_do_with(req, { kind == S44_WRITE; addr == local::base + 4 * i; delay < 3; })
      end
    endtask
  endclass

  class s44_read_back_seq extends s44_base_seq;
    `m44_object_utils(s44_read_back_seq)

    function new(string name = "s44_read_back_seq");
      super.new(name);
    endfunction

    virtual task body();
      s44_write_seq wr;
      `m44_do_with(wr, { n_items == 2; })
      repeat (n_items) begin
        req = s44_bus_item::type_id::create("req", null, get_full_name());
        start_item(req);
        if (!req.randomize() with { kind == S44_READ; addr < 'h200; }) `m44_error("RND", "read item")
        finish_item(req);
        get_response(rsp, req.get_transaction_id());
      end
    endtask
  endclass

  class s44_driver extends m44_driver #(s44_bus_item);
    virtual s44_bus_if.drv vif;
    `m44_component_utils(s44_driver)

    function new(string name, m44_component parent);
      super.new(name, parent);
    endfunction

    virtual function void build_phase(m44_phase phase);
      super.build_phase(phase);
      if (!m44_config_db #(virtual s44_bus_if.drv)::get(this, "", "vif", vif))
        `m44_fatal("NOVIF", {"no virtual interface for ", get_full_name()})
    endfunction

    virtual task run_phase(m44_phase phase);
      @(posedge vif.rst_n);
      forever begin
        seq_item_port.get_next_item(req);
        drive(req);
        rsp = s44_bus_item::type_id::create("rsp");
        rsp.copy(req);
        rsp.set_transaction_id(req.get_transaction_id());
        seq_item_port.item_done(rsp);
      end
    endtask

    protected task drive(s44_bus_item it);
      repeat (it.delay) @(vif.drv_cb);
      vif.drv_cb.valid <= 1'b1;
      vif.drv_cb.write <= it.kind == S44_WRITE;
      vif.drv_cb.addr <= it.addr;
      vif.drv_cb.wdata <= it.data;
      do @(vif.drv_cb); while (!vif.drv_cb.ready);
      if (it.kind == S44_READ) it.data = vif.drv_cb.rdata;
      vif.drv_cb.valid <= 1'b0;
    endtask
  endclass

  class s44_monitor extends m44_monitor;
    virtual s44_bus_if.mon vif;
    m44_analysis_port #(s44_bus_item) ap;
    protected int unsigned m_seen;
    `m44_component_utils_begin(s44_monitor)
      `m44_field_int(m_seen, `M44_PRINT | `M44_DEC)
    `m44_component_utils_end

    function new(string name, m44_component parent);
      super.new(name, parent);
      ap = new("ap", this);
    endfunction

    virtual function void build_phase(m44_phase phase);
      void'(m44_config_db #(virtual s44_bus_if.mon)::get(this, "", "vif", vif));
    endfunction

    virtual task run_phase(m44_phase phase);
      @(posedge vif.rst_n iff vif.mon_cb.valid === 1'b0);
      forever begin
        @(vif.mon_cb);
        if (vif.mon_cb.valid && vif.mon_cb.ready) begin
          s44_bus_item it = s44_bus_item::type_id::create("mon_item");
          it.kind = vif.mon_cb.write ? S44_WRITE : S44_READ;
          it.addr = vif.mon_cb.addr;
          it.data = vif.mon_cb.write ? vif.mon_cb.wdata : vif.mon_cb.rdata;
          m_seen++;
          ap.write(it);
        end
      end
    endtask
  endclass

  class s44_agent extends m44_agent;
    s44_sequencer sqr;
    s44_driver drv;
    s44_monitor mon;
    `m44_component_utils(s44_agent)

    function new(string name, m44_component parent);
      super.new(name, parent);
    endfunction

    virtual function void build_phase(m44_phase phase);
      super.build_phase(phase);
      mon = s44_monitor::type_id::create("mon", this);
      if (get_is_active() == M44_ACTIVE) begin
        sqr = s44_sequencer::type_id::create("sqr", this);
        drv = s44_driver::type_id::create("drv", this);
      end
    endfunction

    virtual function void connect_phase(m44_phase phase);
      if (get_is_active() == M44_ACTIVE) drv.seq_item_port.connect(sqr);
    endfunction
  endclass

  `m44_analysis_imp_decl(_expected)
  `m44_analysis_imp_decl(_actual)

  class s44_scoreboard extends m44_scoreboard;
    m44_analysis_imp_expected #(s44_bus_item, s44_scoreboard) expected_export;
    m44_analysis_imp_actual #(s44_bus_item, s44_scoreboard) actual_export;
    protected s44_bus_item m_expected [$];
    protected bit [31:0] m_mem [bit [31:0]];
    `m44_component_utils(s44_scoreboard)

    function new(string name, m44_component parent);
      super.new(name, parent);
      expected_export = new("expected_export", this);
      actual_export = new("actual_export", this);
    endfunction

    function void write_expected(s44_bus_item it);
      m_expected.push_back(it);
    endfunction

    function void write_actual(s44_bus_item it);
      s44_bus_item exp;
      if (it.kind == S44_WRITE) begin
        m_mem[it.addr] = it.data;
        m_matches++;
        return;
      end
      if (!m_mem.exists(it.addr)) return;
      if (m_mem[it.addr] == it.data) m_matches++;
      else begin
        m_mismatches++;
        `m44_error("SBCMP", $sformatf("read %08h: %08h, expected %08h", it.addr, it.data, m_mem[it.addr]))
      end
      if (m_expected.size()) begin
        exp = m_expected.pop_front();
        if (!exp.compare(it)) m_mismatches++;
      end
    endfunction
  endclass

  class s44_env extends m44_env;
    s44_agent agent;
    s44_scoreboard sb;
    `m44_component_utils(s44_env)

    function new(string name = "env", m44_component parent = null);
      super.new(name, parent);
    endfunction

    virtual function void build_phase(m44_phase phase);
      agent = s44_agent::type_id::create("agent", this);
      sb = s44_scoreboard::type_id::create("sb", this);
    endfunction

    virtual function void connect_phase(m44_phase phase);
      agent.mon.ap.connect(sb.actual_export);
    endfunction
  endclass

  class s44_test extends m44_test;
    s44_env env;
    `m44_component_utils(s44_test)

    function new(string name = "s44_test", m44_component parent = null);
      super.new(name, parent);
    endfunction

    virtual function void build_phase(m44_phase phase);
      m44_config_db #(int)::set(this, "env.agent", "is_active", 1);
      m44_config_db #(int)::set(this, "*", "verbosity", M44_HIGH);
      env = s44_env::type_id::create("env", this);
    endfunction

    virtual function void end_of_elaboration_phase(m44_phase phase);
      print_topology();
    endfunction

    virtual task run_phase(m44_phase phase);
      s44_read_back_seq seq = s44_read_back_seq::type_id::create("seq");
      raise_objection(phase, "test sequence");
      if (!seq.randomize() with { n_items inside {[2:5]}; }) `m44_error("RND", "sequence")
      seq.start(env.agent.sqr);
      #100ns;
      drop_objection(phase, "test sequence");
    endtask
  endclass
endpackage

module tb_s44_bus_agent;
  import mlib44_pkg::*;
  import s44_bus_pkg::*;

  logic clk = 0;
  always #5ns clk = ~clk;

  s44_bus_if bus (clk);

  // A memory that answers every request one cycle later.
  logic [31:0] mem [logic [31:0]];
  always @(posedge clk) begin
    bus.ready <= bus.valid && !bus.ready;
    if (bus.valid && bus.write) mem[bus.addr] <= bus.wdata;
    bus.rdata <= mem.exists(bus.addr) ? mem[bus.addr] : '0;
  end

  initial begin
    bus.rst_n = 0;
    repeat (3) @(posedge clk);
    bus.rst_n = 1;
  end

  initial begin
    m44_config_db #(virtual s44_bus_if.drv)::set(null, "m44_test_top.env.agent.drv", "vif", bus.drv);
    m44_config_db #(virtual s44_bus_if.mon)::set(null, "*.mon", "vif", bus.mon);
    m44_run_test("s44_test");
  end
endmodule
