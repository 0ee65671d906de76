// Hands items from the running sequences to the driver, one at a time, and the responses back.
class bus_seqr extends v48_component;
  v48_chan #(bus_item, 1) req_chan;
  v48_chan #(bus_item) rsp_chan;
  local semaphore m_grant;

  function new(string name, v48_component parent = null);
    super.new(name, parent);
    req_chan = new();
    rsp_chan = new();
    m_grant = new(1);
  endfunction

  virtual function string kind();
    return "bus_seqr";
  endfunction

  // A sequence owns the sequencer while it sends a locked run of items.
  task lock();
    m_grant.get();
  endtask

  function void unlock();
    m_grant.put();
  endfunction

  task send(bus_item it, output bus_item rsp);
    req_chan.put(it);
    rsp_chan.get(rsp);
  endtask
endclass
