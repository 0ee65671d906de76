// Drives items onto the bus through the driver's clocking block.
virtual class bus_drv_cb extends v48_cb;
  function new(string name = "bus_drv_cb");
    super.new(name);
  endfunction

  pure virtual function void pre_drive(bus_item it, ref bit drop);
  virtual function void post_drive(bus_item it);
  endfunction
endclass

class bus_driver extends v48_component;
  bus_drv_vif vif;
  bus_seqr seqr;
  v48_cb_list #(bus_drv_cb) cbs;
  int unsigned n_driven, n_dropped;

  function new(string name, v48_component parent = null);
    super.new(name, parent);
    cbs = new();
  endfunction

  virtual function string kind();
    return "bus_driver";
  endfunction

  virtual function void build();
    if (!v48_cfg #(bus_drv_vif)::get(full_name(), vif))
      v48_log::get().fail("DRV", {"no interface for ", full_name()});
  endfunction

  virtual task run();
    bus_item it;
    wait (vif.rst_n === 1'b1);
    vif.drv_cb.req <= 1'b0;
    forever begin
      bit drop = 0;
      bus_drv_cb active[$];
      seqr.req_chan.get(it);
      cbs.active(active);
      foreach (active[i]) active[i].pre_drive(it, drop);
      if (drop) begin
        n_dropped++;
        it.resp = RESP_ERR;
      end else drive(it);
      foreach (active[i]) active[i].post_drive(it);
      seqr.rsp_chan.put(it);
    end
  endtask

  local task drive(bus_item it);
    if (it.idle != 0) vif.idle_cycles(it.idle);
    if (!vif.idle()) @(vif.drv_cb);
    it.stamp(0);
    vif.drv_cb.req <= 1'b1;
    vif.drv_cb.we <= it.is_write();
    vif.drv_cb.addr <= it.addr;
    vif.drv_cb.wdata <= it.data;
    @(vif.drv_cb iff vif.drv_cb.gnt);
    vif.drv_cb.req <= 1'b0;
    if (!it.is_write()) begin
      fork : wait_answer
        begin
          @(vif.drv_cb iff vif.drv_cb.rvalid);
          it.rdata = vif.drv_cb.rdata;
          it.resp = RESP_OK;
        end
        begin
          repeat (16) @(vif.drv_cb);
          it.resp = RESP_ERR;
        end
      join_any
      disable wait_answer;
    end else begin
      @(vif.drv_cb);
      it.resp = vif.drv_cb.err ? RESP_ERR : RESP_OK;
    end
    it.stamp(1);
    n_driven++;
  endtask
endclass
