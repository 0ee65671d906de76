// Scoreboards for a switch with reordering: expected items kept in associative arrays of
// queues keyed by flow, matched in order within a flow and out of order across flows, a
// latency table keyed by tag, a string-keyed mismatch log, and a drain check at the end.
package sb_pkg;
  typedef bit [7:0] flow_t;
  typedef bit [15:0] tag_t;

  class item;
    flow_t flow;
    tag_t tag;
    bit [63:0] data;
    time t_sent;
    function new(flow_t flow = 0, tag_t tag = 0, bit [63:0] data = 0);
      this.flow = flow;
      this.tag = tag;
      this.data = data;
    endfunction
    function bit equals(item other);
      return other != null && flow == other.flow && tag == other.tag && data == other.data;
    endfunction
    function string sprint();
      return $sformatf("flow %0d tag %04h data %016h", flow, tag, data);
    endfunction
  endclass

  virtual class sb_base;
    string name;
    int unsigned n_match, n_mismatch, n_unexpected;
    string mismatches [string];
    function new(string name);
      this.name = name;
    endfunction
    pure virtual function void add_expected(item it);
    pure virtual function void add_actual(item it);
    pure virtual function int unsigned pending();
    function void note(string key, string why);
      mismatches[key] = why;
      n_mismatch++;
    endfunction
    virtual function void report();
      $display("%s: %0d matched, %0d mismatched, %0d unexpected, %0d pending", name, n_match, n_mismatch,
               n_unexpected, pending());
      foreach (mismatches[k]) $display("  %s: %s", k, mismatches[k]);
    endfunction
  endclass

  // In order within a flow; flows are independent.
  class sb_per_flow extends sb_base;
    protected item expected [flow_t][$];
    function new(string name = "per_flow");
      super.new(name);
    endfunction
    virtual function void add_expected(item it);
      expected[it.flow].push_back(it);
    endfunction
    virtual function void add_actual(item it);
      item want;
      if (!expected.exists(it.flow) || expected[it.flow].size() == 0) begin
        n_unexpected++;
        note($sformatf("f%0d/t%0h", it.flow, it.tag), "nothing expected on this flow");
        return;
      end
      want = expected[it.flow].pop_front();
      if (want.equals(it)) n_match++;
      else note($sformatf("f%0d/t%0h", it.flow, it.tag), {"expected ", want.sprint(), ", got ", it.sprint()});
      if (expected[it.flow].size() == 0) expected.delete(it.flow);
    endfunction
    virtual function int unsigned pending();
      int unsigned n;
      foreach (expected[f]) n += expected[f].size();
      return n;
    endfunction
  endclass

  // Any order: matched by tag, with the latency of each match kept.
  class sb_by_tag extends sb_base;
    protected item waiting [tag_t];
    time latency [tag_t];
    function new(string name = "by_tag");
      super.new(name);
    endfunction
    virtual function void add_expected(item it);
      if (waiting.exists(it.tag)) note($sformatf("t%0h", it.tag), "tag reused while in flight");
      it.t_sent = $time;
      waiting[it.tag] = it;
    endfunction
    virtual function void add_actual(item it);
      if (!waiting.exists(it.tag)) begin
        n_unexpected++;
        return;
      end
      if (waiting[it.tag].equals(it)) begin
        n_match++;
        latency[it.tag] = $time - waiting[it.tag].t_sent;
      end else begin
        note($sformatf("t%0h", it.tag), it.sprint());
      end
      waiting.delete(it.tag);
    endfunction
    virtual function int unsigned pending();
      return waiting.num();
    endfunction
    function time worst_latency(output tag_t worst);
      time t = 0;
      foreach (latency[k])
        if (latency[k] > t) begin
          t = latency[k];
          worst = k;
        end
      return t;
    endfunction
    virtual function void report();
      tag_t w;
      super.report();
      if (latency.num()) $display("  worst latency %0t (tag %0h)", worst_latency(w), w);
    endfunction
  endclass
endpackage

module tb_sb_ooo_streams;
  import sb_pkg::*;

  sb_base boards[$];
  sb_per_flow by_flow = new();
  sb_by_tag by_tag = new();
  mailbox #(item) to_dut = new(), from_dut = new();

  // A model of the switch: flows come out in order, but interleaved at random.
  initial begin : switch_model
    item held [flow_t][$];
    item it;
    forever begin
      #($urandom_range(3, 1));
      while (to_dut.try_get(it)) held[it.flow].push_back(it);
      if (held.num()) begin
        flow_t f, pick;
        int unsigned k;
        k = $urandom_range(held.num() - 1);
        void'(held.first(f));
        repeat (k) void'(held.next(f));
        pick = f;
        from_dut.put(held[pick].pop_front());
        if (held[pick].size() == 0) held.delete(pick);
      end
    end
  end

  initial begin : checker_side
    item it;
    forever begin
      from_dut.get(it);
      foreach (boards[i]) boards[i].add_actual(it);
    end
  end

  initial begin : stimulus
    boards.push_back(by_flow);
    boards.push_back(by_tag);
    for (int n = 0; n < 64; n++) begin
      automatic item it = new(flow_t'($urandom_range(3)), tag_t'(n), {$urandom, $urandom});
      foreach (boards[i]) boards[i].add_expected(it);
      to_dut.put(it);
      #($urandom_range(2));
    end
    wait (by_tag.pending() == 0);
    #10;
    foreach (boards[i]) boards[i].report();
    foreach (boards[i])
      if (boards[i].pending() || boards[i].n_mismatch) $error("%s did not drain cleanly", boards[i].name);
    $finish;
  end
endmodule
