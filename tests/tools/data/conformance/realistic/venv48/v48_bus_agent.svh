// The agent: an active one has a sequencer and a driver; every one has a monitor and coverage.
class bus_agent extends v48_component;
  bit is_active = 1;
  bus_seqr seqr;
  bus_driver drv;
  bus_monitor mon;
  bus_cov cov;

  function new(string name, v48_component parent = null);
    super.new(name, parent);
  endfunction

  virtual function string kind();
    return "bus_agent";
  endfunction

  virtual function void build();
    void'(v48_cfg #(bit)::get({full_name(), ".is_active"}, is_active));
    mon = new("mon", this);
    cov = new("cov", this, 8);
    if (is_active) begin
      seqr = new("seqr", this);
      drv = new("drv", this);
    end
  endfunction

  virtual function void connect();
    cov.mon = mon;
    if (drv != null) drv.seqr = seqr;
  endfunction
endclass
