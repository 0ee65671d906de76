// The driver: takes items from its sequencer and drives them on the bus through a virtual
// interface; a callback may change or drop each item before it is driven.
`ifndef M47_DRIVER_SVH
`define M47_DRIVER_SVH

`ifdef M47_HAS_CALLBACKS
typedef class m47_driver;

virtual class m47_driver_cb extends m47_callback;
  function new(string name = "drv_cb");
    super.new(name);
  endfunction
  virtual function void pre_drive(m47_driver drv, m47_item it, inout bit drop);
  endfunction
  virtual task post_drive(m47_driver drv, m47_item it);
  endtask
endclass
`endif

class m47_driver extends m47_component;
  `m47_component_utils(m47_driver)
`ifdef M47_HAS_CALLBACKS
  `m47_register_cb(m47_driver, m47_driver_cb)
`endif

  virtual m47_bus_if.drv vif;
  m47_sequencer seqr;
  int unsigned driven, dropped;

  function new(string name, m47_component parent);
    super.new(name, parent);
  endfunction

  virtual task run();
    `m47_spawn(drive_loop, forever begin
      m47_item it;
      bit drop = 0;
      seqr.get_next(it);
      m47_passes++;
      before_drive(it, drop);
      if (drop) dropped++;
      else begin
        drive(it);
        after_drive(it);
      end
    end)
    `m47_on_event(reset_watch, negedge vif.rst_n, vif.cb.valid <= 1'b0;)
  endtask

  // The callbacks around driving an item (none in a release without them).
  protected task before_drive(m47_item it, inout bit drop);
`ifdef M47_HAS_CALLBACKS
    `m47_call_cbs(m47_driver_cb, pre_drive(this, it, drop))
`endif
  endtask

  protected task after_drive(m47_item it);
`ifdef M47_HAS_CALLBACKS
    `m47_call_cbs(m47_driver_cb, post_drive(this, it))
`endif
  endtask

  protected task drive(m47_item it);
    @(vif.cb);
    vif.cb.valid <= 1'b1;
    vif.cb.write <= it.kind == M47_K_WRITE;
    vif.cb.addr <= it.addr;
    vif.cb.wdata <= it.data;
    vif.cb.strobe <= it.strobe;
    do @(vif.cb); while (!vif.cb.ready);
    vif.cb.valid <= 1'b0;
    driven++;
    `m47_info("DRV", `m47_fmt2("drove %s at %0h", it.kind.name(), it.addr))
  endtask
endclass

`endif
