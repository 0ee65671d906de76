// Functional coverage of the bus: what each access was, and in what order accesses came.
class bus_cov extends v48_component;
  v48_chan #(bus_item) inbox;
  bus_monitor mon;
  int unsigned n_sampled;
  local op_e m_prev_op;

  covergroup cg_access (int unsigned n_regs, string label) with function sample(bus_item it, bit first);
    option.per_instance = 1;
    option.name = label;
    option.comment = "accesses of the register map";
    option.at_least = 2;
    cp_op: coverpoint it.op {
      bins read = {OP_READ};
      bins write = {OP_WRITE};
      bins rmw = {OP_RMW};
      illegal_bins idle = {OP_IDLE};
    }
    cp_addr: coverpoint it.addr iff (!first) {
      bins ctrl = {REG_CTRL};
      bins stat = {REG_STAT};
      bins scratch = {REG_SCRATCH};
      bins window[4] = {[8'h10 : 8'h3c]};
      ignore_bins unaligned = {[8'h01 : 8'h03], [8'h05 : 8'h07]};
      bins rest = default;
    }
    cp_wide: coverpoint it.data[31:28] iff (it.is_write()) {
      wildcard bins top_set = {4'b1???};
      wildcard bins top_clear = {4'b0???};
    }
    cp_resp: coverpoint it.resp;
    x_op_addr: cross cp_op, cp_addr {
      ignore_bins rmw_window = binsof(cp_op.rmw) && binsof(cp_addr.window);
      bins stat_reads = binsof(cp_op) intersect {OP_READ} && binsof(cp_addr.stat);
    }
  endgroup

  covergroup cg_order with function sample(op_e op);
    type_option.comment = "order of operations";
    cp_seq: coverpoint op {
      bins write_then_read = (OP_WRITE => OP_READ);
      bins three_writes = (OP_WRITE [*3]);
      bins read_after_writes = (OP_WRITE [->2] => OP_READ);
      bins rmw_pair = (OP_RMW => OP_READ), (OP_READ => OP_RMW);
    }
  endgroup

  function new(string name, v48_component parent = null, int unsigned n_regs = 16);
    super.new(name, parent);
    cg_access = new(n_regs, {name, ".access"});
    cg_order = new();
    inbox = new();
  endfunction

  virtual function string kind();
    return "bus_cov";
  endfunction

  virtual function void connect();
    if (mon != null) mon.subscribe(inbox);
  endfunction

  virtual task run();
    bus_item it;
    forever begin
      inbox.get(it);
      cg_access.sample(it, n_sampled == 0);
      cg_order.sample(it.op);
      m_prev_op = it.op;
      n_sampled++;
    end
  endtask

  virtual function void report();
    v48_log::get().note("COV", $sformatf("access %0.1f%% (this instance %0.1f%%), order %0.1f%%",
                                         cg_access.get_coverage(), cg_access.get_inst_coverage(),
                                         cg_order.get_coverage()));
  endfunction
endclass
