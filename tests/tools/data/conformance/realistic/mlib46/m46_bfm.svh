// The bus functional model: drives the bus interface through its driver clocking block and
// reports what it drove to any sink; a pipelined driver task feeds it from a sequencer.

typedef class m46_bus_bfm;

// Callbacks of the model: before a transfer (may drop it) and after it.
virtual class m46_bfm_cb extends m46_callback;
  function new(string name = "m46_bfm_cb");
    super.new(name);
  endfunction

  virtual function bit pre_xfer(m46_bus_bfm bfm, m46_item it);
    return 0;
  endfunction

  virtual function void post_xfer(m46_bus_bfm bfm, m46_item it);
  endfunction
endclass

typedef m46_callbacks #(m46_bus_bfm, m46_bfm_cb) m46_bfm_cbs;

class m46_bfm_base extends m46_object;
  protected int unsigned m_n_xfers;

  function new(string name = "m46_bfm_base");
    super.new(name);
  endfunction

  virtual function string get_type_name();
    return "m46_bfm_base";
  endfunction

  function int unsigned n_xfers();
    return m_n_xfers;
  endfunction
endclass

class m46_bus_bfm extends m46_bfm_base implements m46_bfm_if, m46_item_sink_if;
  typedef virtual m46_bus_if #(16, 32) vif_t;

  vif_t vif;
  protected bit m_busy;
  protected m46_item m_seen[$];
  protected m46_item_sink_if m_sinks[$];
  int unsigned timeout_cycles = 16;

  function new(string name = "m46_bus_bfm", vif_t vif = null);
    super.new(name);
    this.vif = vif;
  endfunction

  virtual function string get_type_name();
    return "m46_bus_bfm";
  endfunction

  function void connect(m46_item_sink_if sink);
    m_sinks.push_back(sink);
  endfunction

  virtual function bit busy();
    return m_busy;
  endfunction

  virtual function string describe();
    return $sformatf("%s: %0d transfers, %0d sinks", get_name(), m_n_xfers, m_sinks.size());
  endfunction

  virtual task reset(int cycles = 2);
    vif.drv_cb.req <= 0;
    vif.drv_cb.we <= 0;
    vif.drv_cb.tag <= '0;
    repeat (cycles) @(vif.drv_cb);
    wait (vif.rst_n === 1'b1);
  endtask

  virtual task xfer(m46_item it);
    bit dropped;
    `m46_do_callbacks_until(m46_bus_bfm, m46_bfm_cb, this, pre_xfer(this, it), dropped)
    if (dropped) return;
    m_busy = 1;
    @(vif.drv_cb);
    vif.drv_cb.req <= 1;
    vif.drv_cb.we <= it.dir == M46_WRITE;
    vif.drv_cb.addr <= it.addr;
    vif.drv_cb.wdata <= it.data;
    vif.drv_cb.tag <= it.tag;
    do @(vif.drv_cb); while (vif.drv_cb.gnt !== 1'b1);
    vif.drv_cb.req <= 0;
    if (it.dir == M46_READ) begin
      fork
        begin
          @(vif.drv_cb iff vif.drv_cb.rvalid);
          it.data = vif.drv_cb.rdata;
        end
        begin
          repeat (timeout_cycles) @(vif.drv_cb);
          it.error = 1;
        end
      join_any
      disable fork;
    end
    m_n_xfers++;
    m_busy = 0;
    put(it);
    `m46_do_callbacks(m46_bus_bfm, m46_bfm_cb, this, post_xfer(this, it))
  endtask

  virtual function void put(m46_item t);
    m_seen.push_back(t);
    foreach (m_sinks[i]) m_sinks[i].put(t);
  endfunction

  virtual function int unsigned used();
    return m_seen.size();
  endfunction

  // Takes items from the sequencer and answers each with the transferred item.
  task drive(m46_sequencer_base seqr);
    m46_item it;
    forever begin
      seqr.get_next_item(it);
      xfer(it);
      seqr.item_done(it);
    end
  endtask

  function void reads(ref m46_item q[$]);
    q = m_seen.find(x) with (x.dir == M46_READ);
  endfunction
endclass

// A sink that only counts, implementing the parameterised interface class.
class m46_count_sink #(type T = m46_item) implements m46_listing_if #(T);
  local T m_items[$];

  virtual function void put(T t);
    m_items.push_back(t);
  endfunction

  virtual function int unsigned used();
    return m_items.size();
  endfunction

  virtual function void take_all(ref m46_listing_if #(T)::item_q_t q);
    q = m_items;
    m_items.delete();
  endfunction
endclass
