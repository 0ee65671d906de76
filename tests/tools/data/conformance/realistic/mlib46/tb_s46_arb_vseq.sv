// A sequencer-arbitration bench on the mlib46 library: sequences of different priorities
// under each arbitration mode, a locking and a grabbing sequence, and a virtual sequence that
// runs the bus sequences of two roles through its typed sequencer handle.
`include "mlib46_macros.svh"

package s46_arb_pkg;
  import mlib46_pkg::*;

  class s46_tagged_seq extends m46_random_seq;
    bit [3:0] tag_value;

    `m46_register(s46_tagged_seq)

    function new(string name = "s46_tagged_seq");
      super.new(name);
    endfunction

    virtual task body();
      repeat (n) begin
        req = m46_item::type_id::create("req", get_full_name());
        start_item(req);
        if (!req.randomize() with { tag == local::tag_value; }) `m46_err("ARB", "item")
        finish_item(req);
      end
    endtask
  endclass

  // The virtual sequencer of the bench, with a knob its sequences read.
  class s46_vseqr extends m46_vseqr;
    int unsigned n_rounds = 2;

    `m46_register(s46_vseqr)

    function new(string name = "s46_vseqr");
      super.new(name);
    endfunction
  endclass

  class s46_top_vseq extends m46_vseq_base;
    `m46_declare_p_seqr(s46_vseqr)

    `m46_register(s46_top_vseq)

    function new(string name = "s46_top_vseq");
      super.new(name);
    endfunction

    virtual task body();
      m46_sequence_base pair[string];
      repeat (p_seqr.n_rounds) begin
        s46_tagged_seq a = new("a"), b = new("b");
        a.tag_value = 1;
        b.tag_value = 2;
        if (!a.randomize() with { n == 3; } || !b.randomize() with { n == 2; }) `m46_err("VSEQ", "n")
        pair["cpu"] = a;
        pair["dma"] = b;
        run_parallel(pair);
      end
    endtask
  endclass

  // Answers every item after a delay drawn per item.
  class s46_responder;
    m46_sequencer_base seqr;
    int unsigned n_answered;
    int unsigned by_tag[int];

    task run();
      m46_item it;
      forever begin
        seqr.get_next_item(it);
        #($urandom_range(3, 1) * 1ns);
        n_answered++;
        by_tag[it.get_key()]++;
        seqr.item_done(it);
      end
    endtask
  endclass
endpackage

module tb_s46_arb_vseq;
  import mlib46_pkg::*;
  import s46_arb_pkg::*;

  m46_sequencer #(m46_item) cpu_seqr = new("cpu_seqr");
  m46_sequencer #(m46_item) dma_seqr = new("dma_seqr");
  s46_vseqr vseqr = new("vseqr");
  s46_responder cpu_rsp = new(), dma_rsp = new();
  m46_watchdog dog = new(50us);

  initial begin
    cpu_rsp.seqr = cpu_seqr;
    dma_rsp.seqr = dma_seqr;
    vseqr.by_role["cpu"] = cpu_seqr;
    vseqr.by_role["dma"] = dma_seqr;
    dog.arm();
    fork
      cpu_rsp.run();
      dma_rsp.run();
    join_none
  end

  // Every arbitration mode with three sequences at different priorities.
  initial begin : modes
    for (m46_arb_e mode = mode.first(); ; mode = mode.next()) begin
      s46_tagged_seq s[3];
      cpu_seqr.arb_mode = mode;
      foreach (s[i]) begin
        s[i] = new($sformatf("%s_%0d", mode.name(), i));
        s[i].tag_value = i;
        void'(s[i].randomize() with { n == 2; });
      end
      fork
        s[0].start(cpu_seqr, null, 50);
        s[1].start(cpu_seqr, null, 200);
        s[2].start(cpu_seqr, null, 100);
      join
      if (mode == mode.last()) break;
    end
  end

  // A locking sequence shares the sequencer only after it unlocks; a grab goes first.
  initial begin : locks
    m46_locked_seq locked = new("locked"), grabber = new("grabber");
    s46_tagged_seq other = new("other");
    grabber.use_grab = 1;
    void'(locked.randomize());
    void'(grabber.randomize() with { n < 3; });
    void'(other.randomize());
    #100ns;
    fork
      locked.start(dma_seqr);
      begin
        #2ns;
        if (!dma_seqr.is_locked()) `m46_warn("ARB", "lock not yet taken")
        other.start(dma_seqr);
      end
      begin
        #3ns;
        grabber.start(dma_seqr);
      end
    join
  end

  // The virtual sequence, then a race killed when its first member ends.
  initial begin : virtual_seq
    s46_top_vseq top = new("top");
    m46_sequence_base racers[$];
    #400ns;
    top.start(vseqr);
    for (int i = 0; i < 3; i++) begin
      automatic s46_tagged_seq r = new($sformatf("racer%0d", i));
      void'(r.randomize() with { n == i + 1; });
      racers.push_back(r);
    end
    top.run_first_wins(racers, "cpu");
    foreach (racers[i]) $display("%s: %s", racers[i].get_name(), racers[i].state());
    dog.disarm();
    $display("answered %0d + %0d", cpu_rsp.n_answered, dma_rsp.n_answered);
    $finish;
  end
endmodule
