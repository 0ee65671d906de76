typedef class tc_scoreboard;
class tc_driver #(type T = tc_item);
  virtual tc_bus_if #(8, 16).bench vif;
  mailbox #(T) inbox;
  tc_scoreboard sb;
  function new(virtual tc_bus_if #(8, 16).bench vif, tc_scoreboard sb);
    this.vif = vif;
    this.sb = sb;
    inbox = new();
  endfunction
  task run();
    T it;
    forever begin
      inbox.get(it);
      vif.drv_cb.valid <= 1'b1;
      vif.drv_cb.write <= it.write;
      vif.drv_cb.addr <= it.addr;
      vif.drv_cb.wdata <= it.data;
      @(vif.drv_cb);
      while (!vif.drv_cb.ready) @(vif.drv_cb);
      vif.drv_cb.valid <= 1'b0;
      sb.observe(it, vif.drv_cb.rdata);
    end
  endtask
endclass
