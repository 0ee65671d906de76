// The monitor: samples finished transfers from the bus and hands them to its subscribers.
`ifndef M47_MONITOR_SVH
`define M47_MONITOR_SVH

virtual class m47_subscriber extends m47_object;
  function new(string name = "sub");
    super.new(name);
  endfunction
  pure virtual function void write(m47_item it);
endclass

class m47_monitor extends m47_component;
  `m47_component_utils(m47_monitor)

  virtual m47_bus_if.mon vif;
  m47_subscriber subs[$];
  `m47_queue_decls(m47_item, seen, 64)

  function new(string name, m47_component parent);
    super.new(name, parent);
  endfunction

  virtual task run();
    `m47_on_event(sample, vif.cb, if (vif.cb.valid && vif.cb.ready) publish(capture());)
  endtask

  protected function m47_item capture();
    m47_item it = m47_item::create("seen");
    it.kind = vif.cb.write ? M47_K_WRITE : M47_K_READ;
    it.addr = vif.cb.addr;
    it.data = vif.cb.write ? vif.cb.wdata : vif.cb.rdata;
    it.strobe = vif.cb.strobe;
    it.origin = "monitor";
    return it;
  endfunction

  protected function void publish(m47_item it);
    if (m_seen_q.size() >= seen_depth) void'(m_seen_q.pop_front());
    m_seen_q.push_back(it);
    foreach (subs[i]) subs[i].write(it);
  endfunction
endclass

`endif
