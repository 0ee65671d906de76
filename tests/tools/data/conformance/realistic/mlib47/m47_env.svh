// The environment: a sequencer, a driver and a monitor wired to one bus, a counting
// subscriber, and the lookups of the generated register table.
`ifndef M47_ENV_SVH
`define M47_ENV_SVH

class m47_counter_sub extends m47_subscriber;
  `m47_object_utils(m47_counter_sub)
  int unsigned reads, writes;
  `m47_queue_decls(bit [15:0], addrs)

  function new(string name = "m47_counter_sub");
    super.new(name);
  endfunction

  virtual function void write(m47_item it);
    if (it.kind == M47_K_WRITE) writes++;
    else reads++;
    if (m_addrs_q.size() < addrs_depth) m_addrs_q.push_back(it.addr);
  endfunction
endclass

class m47_env extends m47_component;
  `m47_component_utils(m47_env)

  m47_sequencer seqr;
  m47_driver drv;
  m47_monitor mon;
  m47_counter_sub counts;
  virtual m47_bus_if vif;

  function new(string name, m47_component parent = null);
    super.new(name, parent);
  endfunction

  virtual function void build();
    seqr = m47_sequencer::create("seqr", this);
    drv = m47_driver::type_id::create("drv", this);
    mon = m47_monitor::create("mon", this);
    $cast(counts, m47_factory::create_object("m47_counter_sub", "counts"));
  endfunction

  virtual function void connect();
    drv.seqr = seqr;
    drv.vif = vif;
    mon.vif = vif;
    mon.subs.push_back(counts);
  endfunction

`ifdef M47_HAS_TABLES
  // Whether an address is a register the table marks writable.
  function bit writable(bit [15:0] addr);
    int i = m47_reg_index(addr);
    return i >= 0 && M47_REGS[i].writable;
  endfunction
`endif
endclass

`endif
