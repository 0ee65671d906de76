// Watches the bus through the monitor's clocking block and publishes each completed access to
// its subscribers and its event.
class bus_monitor extends v48_component;
  bus_mon_vif vif;
  v48_chan #(bus_item) subscribers[$];
  event seen;
  bus_item last;
  protected int unsigned m_reads_open;

  function new(string name, v48_component parent = null);
    super.new(name, parent);
  endfunction

  virtual function string kind();
    return "bus_monitor";
  endfunction

  virtual function void build();
    if (!v48_cfg #(bus_mon_vif)::get(full_name(), vif))
      v48_log::get().fail("MON", {"no interface for ", full_name()});
  endfunction

  function void subscribe(v48_chan #(bus_item) ch);
    subscribers.push_back(ch);
  endfunction

  local function void publish(bus_item it);
    last = it;
    foreach (subscribers[i]) void'(subscribers[i].try_put_burst('{it}));
    -> seen;
  endfunction

  virtual task run();
    bus_item pending_reads[$];
    forever begin
      @(vif.mon_cb);
      if (!vif.rst_n) begin
        pending_reads.delete();
        continue;
      end
      if (vif.mon_cb.req && vif.mon_cb.gnt) begin
        bus_item it = new("seen");
        it.op = vif.mon_cb.we ? OP_WRITE : OP_READ;
        it.addr = vif.mon_cb.addr;
        it.data = vif.mon_cb.wdata;
        it.stamp(0);
        if (it.op == OP_WRITE) begin
          it.stamp(1);
          publish(it);
        end else pending_reads.push_back(it);
      end
      if (vif.mon_cb.rvalid && pending_reads.size() > 0) begin
        bus_item it = pending_reads.pop_front();
        it.rdata = vif.mon_cb.rdata;
        it.resp = vif.mon_cb.err ? RESP_ERR : RESP_OK;
        it.stamp(1);
        publish(it);
      end
      m_reads_open = pending_reads.size();
    end
  endtask
endclass
