// Sequences of register accesses and packets. Each is an object the factory can make; a
// virtual body sends its items through the sequencer it is started on.
`include "v48_defs.svh"

package v48_seq_pkg;
  timeunit 1ns;
  timeprecision 100ps;

  import v48_types_pkg::*;
  import v48_base_pkg::*;
  import v48_bus_pkg::*;
  import v48_strm_pkg::*;

  virtual class bus_seq extends v48_object;
    protected bus_seqr m_seqr;
    int unsigned n_sent;
    bus_item rsps[$];

    function new(string name = "bus_seq");
      super.new(name);
    endfunction

    pure virtual protected task body();

    task start(bus_seqr seqr);
      m_seqr = seqr;
      body();
    endtask

    protected task send(bus_item it);
      bus_item rsp;
      m_seqr.send(it, rsp);
      rsps.push_back(rsp);
      n_sent++;
    endtask
  endclass

  // Writes then reads back a run of registers chosen for the run.
  class bus_wr_rd_seq extends bus_seq;
    rand int unsigned n;
    rand addr_t base;
    rand bit [1:0] stride;
    addr_t addr;

    constraint c_n { n inside {[2:6]}; }
    constraint c_base { base inside {REG_SCRATCH, 8'h10, 8'h20}; stride != 0; }
    constraint c_fits { base + n * 4 * stride <= REG_LAST; solve base before n; }

    `V48_FACTORY(bus_wr_rd_seq)

    function new(string name = "bus_wr_rd_seq");
      super.new(name);
    endfunction

    protected virtual task body();
      bus_item it;
      for (int unsigned i = 0; i < n; i++) begin
        addr = base + i * 4 * stride;
        it = bus_item::proxy_t::make($sformatf("wr%0d", i));
        if (!it.randomize() with { op == OP_WRITE; addr == local::addr; lock == 0; })
          v48_log::get().fail("SEQ", "write does not randomize");
        send(it);
      end
      for (int unsigned i = 0; i < n; i++) begin
        addr = base + i * 4 * stride;
        it = new($sformatf("rd%0d", i));
        it.c_data.constraint_mode(0);
        it.data.rand_mode(0);
        it.data = '0;
        if (!it.randomize(op, idle) with { op == OP_READ; })
          v48_log::get().fail("SEQ", "read does not randomize");
        it.addr = addr;
        send(it);
      end
    endtask
  endclass

  // A locked read-modify-write of the control register.
  class bus_rmw_seq extends bus_seq;
    rand bus_item req;
    rand bit [3:0] set_bit;

    constraint c_req { req.op == OP_RMW; req.addr == REG_CTRL; req.lock == 1; }

    `V48_FACTORY(bus_rmw_seq)

    function new(string name = "bus_rmw_seq");
      super.new(name);
      req = new("rmw");
    endfunction

    function void post_randomize();
      req.data = 32'h1 << set_bit;
    endfunction

    protected virtual task body();
      m_seqr.lock();
      send(req);
      m_seqr.unlock();
    endtask
  endclass

  // Random accesses, a count chosen with std::randomize.
  class bus_rand_seq extends bus_seq;
    int unsigned count;

    `V48_FACTORY(bus_rand_seq)

    function new(string name = "bus_rand_seq");
      super.new(name);
    endfunction

    protected virtual task body();
      if (!std::randomize(count) with { count inside {[4:20]}; count % 2 == 0; }) count = 4;
      repeat (count) begin
        bus_item it = new("rand");
        void'(it.randomize());
        send(it);
      end
    endtask
  endclass

  // Runs the sequences it is given one after another; a sequence may be given more than once.
  class bus_seq_list extends bus_seq;
    bus_seq seqs[];

    `V48_FACTORY(bus_seq_list)

    function new(string name = "bus_seq_list");
      super.new(name);
    endfunction

    protected virtual task body();
      foreach (seqs[i]) begin
        seqs[i].start(m_seqr);
        n_sent += seqs[i].n_sent;
      end
    endtask
  endclass

  // Packets for one lane after another; randc cycles the lanes.
  class strm_lane_seq extends v48_object;
    rand strm_packet pkt;
    int unsigned n_pkts = 8;

    `V48_FACTORY(strm_lane_seq)

    function new(string name = "strm_lane_seq");
      super.new(name);
      pkt = new("pkt");
    endfunction

    task start(strm_source src, ref strm_packet sent[$]);
      repeat (n_pkts) begin
        if (!pkt.randomize()) v48_log::get().fail("SEQ", "packet does not randomize");
        sent.push_back(pkt.duplicate());
        src.todo.put(sent[$]);
      end
    endtask
  endclass
endpackage
