// A scoreboard and register-model layer of a bus test bench: sequence items with copy, compare
// and print hooks, a register hierarchy with parameterised access policies and static
// factories, nested classes and enums declared inside classes, interface classes joined in a
// diamond, a scoreboard keeping associative arrays of queues and searching them with array
// methods and with clauses, constraints declared extern and pure and refined in derived
// classes, dist with per-range weights, randomize(null), $cast in functions and process
// handles.
package sbr_pkg;
  typedef class sbr_item;

  interface class sbr_named;
    pure virtual function string name_of();
  endclass

  interface class sbr_resettable extends sbr_named;
    pure virtual function void reset_to_default();
  endclass

  interface class sbr_dumpable extends sbr_named;
    pure virtual function string dump();
  endclass

  // Both paths above lead back to sbr_named; one name_of serves them all.
  interface class sbr_field_if extends sbr_resettable, sbr_dumpable;
    pure virtual function int unsigned width_of();
  endclass

  virtual class sbr_base;
    typedef enum {SBR_NONE, SBR_LOW, SBR_HIGH} verbosity_e;
    static verbosity_e verbosity = SBR_LOW;

    pure virtual function sbr_base clone();
    pure virtual function bit do_compare(sbr_base rhs);
    pure virtual function string do_print();

    virtual function void do_copy(sbr_base rhs);
    endfunction

    function bit compare(sbr_base rhs);
      if (rhs == null) return 0;
      return do_compare(rhs);
    endfunction

    static function void note(string msg, verbosity_e level = SBR_LOW);
      if (level <= verbosity) $display("[sbr] %s", msg);
    endfunction
  endclass

  class sbr_item extends sbr_base;
    typedef enum bit [1:0] {RD = 2'b00, WR = 2'b01, RMW = 2'b10} op_e;

    rand op_e op;
    rand bit [31:0] addr;
    rand bit [31:0] data;
    rand bit [3:0] strb;
    int unsigned stream;

    constraint c_aligned { addr[1:0] == 2'b00; }
    constraint c_strb { op == RD -> strb == 4'hF; strb != 0; }
    constraint c_mix { op dist {RD :/ 40, WR :/ 40, RMW :/ 20}; }
    extern constraint c_window;

    function new(int unsigned stream = 0);
      this.stream = stream;
    endfunction

    virtual function sbr_base clone();
      sbr_item c = new(stream);
      c.do_copy(this);
      return c;
    endfunction

    virtual function void do_copy(sbr_base rhs);
      sbr_item r;
      super.do_copy(rhs);
      if (!$cast(r, rhs)) return;
      op = r.op;
      addr = r.addr;
      data = r.data;
      strb = r.strb;
    endfunction

    virtual function bit do_compare(sbr_base rhs);
      sbr_item r;
      if (!$cast(r, rhs)) return 0;
      return op == r.op && addr == r.addr && (op == RD || data == r.data);
    endfunction

    virtual function string do_print();
      return $sformatf("%s @%08h = %08h/%b (stream %0d)", op.name(), addr, data, strb, stream);
    endfunction
  endclass

  constraint sbr_item::c_window {
    addr inside {[32'h0000_1000 : 32'h0000_1FFC], [32'h8000_0000 : 32'h8000_00FC]};
    addr dist {[32'h0000_1000 : 32'h0000_1FFC] :/ 3, [32'h8000_0000 : 32'h8000_00FC] :/ 1};
  }

  // A burst keeps its own beats and limits them through an abstract rule each kind fills in.
  virtual class sbr_burst extends sbr_item;
    rand int unsigned beats;
    pure constraint c_beats;
    constraint c_base { beats inside {[1:16]}; solve beats before addr; }
  endclass

  class sbr_short_burst extends sbr_burst;
    constraint c_beats { beats <= 4; }
    // Refines the window of the item: short bursts stay in the low region.
    constraint c_window { addr < 32'h0000_1F00; }
  endclass

  // Access policies as type parameters of the register class.
  class sbr_rw_policy;
    static function bit [31:0] write(bit [31:0] old, bit [31:0] value, bit [31:0] mask);
      return (old & ~mask) | (value & mask);
    endfunction
    static function bit readable();
      return 1;
    endfunction
  endclass

  class sbr_w1c_policy;
    static function bit [31:0] write(bit [31:0] old, bit [31:0] value, bit [31:0] mask);
      return old & ~(value & mask);
    endfunction
    static function bit readable();
      return 1;
    endfunction
  endclass

  virtual class sbr_reg_base implements sbr_field_if;
    protected string m_name;
    protected bit [31:0] m_value;
    local bit [31:0] m_reset;
    static protected int unsigned m_created;

    function new(string name, bit [31:0] reset = 0);
      m_name = name;
      m_reset = reset;
      m_value = reset;
      m_created++;
    endfunction

    virtual function string name_of();
      return m_name;
    endfunction

    virtual function void reset_to_default();
      m_value = m_reset;
    endfunction

    virtual function string dump();
      return $sformatf("%-12s = 0x%08h", m_name, m_value);
    endfunction

    virtual function int unsigned width_of();
      return 32;
    endfunction

    pure virtual function void predict(bit [31:0] value, bit [31:0] mask = '1);

    function bit [31:0] mirror();
      return m_value;
    endfunction

    static function int unsigned created();
      return m_created;
    endfunction
  endclass

  class sbr_reg #(type POLICY = sbr_rw_policy, int unsigned WIDTH = 32) extends sbr_reg_base;
    typedef sbr_reg #(POLICY, WIDTH) this_t;

    function new(string name, bit [31:0] reset = 0);
      super.new(name, reset);
    endfunction

    // The factory of each specialisation.
    static function this_t create(string name, bit [31:0] reset = 0);
      this_t r = new(name, reset);
      return r;
    endfunction

    virtual function int unsigned width_of();
      return WIDTH;
    endfunction

    virtual function void predict(bit [31:0] value, bit [31:0] mask = '1);
      m_value = POLICY::write(m_value, value, mask) & {WIDTH{1'b1}};
    endfunction
  endclass

  class sbr_block;
    // A map of the block's registers by offset, kept by a nested helper.
    class offset_map;
      sbr_reg_base by_offset [bit [11:0]];
      function void add(bit [11:0] offset, sbr_reg_base r);
        by_offset[offset] = r;
      endfunction
    endclass

    offset_map map = new;
    sbr_reg #(sbr_rw_policy, 16) ctrl;
    sbr_reg #(sbr_w1c_policy) status;

    function new();
      ctrl = sbr_reg #(sbr_rw_policy, 16)::create("ctrl", 32'h0001);
      status = sbr_reg #(sbr_w1c_policy)::create("status");
      map.add(12'h000, ctrl);
      map.add(12'h004, status);
    endfunction

    function void observe(bit [11:0] offset, bit [31:0] value, bit [3:0] strb);
      bit [31:0] mask;
      foreach (mask[i]) mask[i] = strb[i / 8];
      if (map.by_offset.exists(offset)) map.by_offset[offset].predict(value, mask);
    endfunction

    function void report();
      bit [11:0] offset;
      if (map.by_offset.first(offset))
        do sbr_base::note(map.by_offset[offset].dump());
        while (map.by_offset.next(offset));
    endfunction
  endclass

  class sbr_scoreboard;
    sbr_item expected [int unsigned][$];
    int unsigned latency [string];
    int unsigned matched, mismatched;

    function void push(sbr_item it);
      expected[it.stream].push_back(it);
    endfunction

    function void check(sbr_item got);
      int qi [$];
      sbr_item q [$];
      if (!expected.exists(got.stream)) begin
        mismatched++;
        return;
      end
      q = expected[got.stream];
      qi = q.find_first_index(e) with (e.addr == got.addr && e.op == got.op);
      if (qi.size() == 0) begin
        mismatched++;
        sbr_base::note({"unexpected ", got.do_print()}, sbr_base::SBR_NONE);
        return;
      end
      if (q[qi[0]].compare(got)) matched++;
      else mismatched++;
      expected[got.stream].delete(qi[0]);
    endfunction

    function int unsigned pending();
      int unsigned sizes [$];
      foreach (expected[s]) sizes.push_back(expected[s].size());
      return sizes.sum() with (int'(item));
    endfunction

    function void summary();
      int unsigned streams [$];
      int unsigned late [$];
      foreach (expected[s]) streams.push_back(s);
      streams.sort();
      streams = streams.unique();
      late = latency.find(x) with (latency[x.index] > 100);
      late.rsort();
      foreach (streams[i])
        if (expected[streams[i]].size() > 0)
          $display("stream %0d: %0d left, oldest %s", streams[i], expected[streams[i]].size(),
                   expected[streams[i]][0].do_print());
      $display("matched %0d mismatched %0d, %0d slow", matched, mismatched, late.size());
    endfunction
  endclass
endpackage

module tb_scoreboard_regs;
  import sbr_pkg::*;

  sbr_scoreboard sb = new;
  sbr_block regs = new;
  process workers [$];

  function automatic sbr_item make_item(int unsigned stream);
    sbr_item it;
    sbr_base b;
    sbr_short_burst sb_item = new;
    b = sb_item;
    if (!$cast(it, b.clone())) $fatal(1, "clone of a burst is not an item");
    it.stream = stream;
    return it;
  endfunction

  task automatic producer(int unsigned stream, int unsigned count);
    sbr_item it, copy;
    repeat (count) begin
      it = new(stream);
      if (!it.randomize() with { op != RMW; addr[31:12] == 20'h00001; })
        $error("randomize failed");
      sb.push(it);
      #1;
      if ($cast(copy, it.clone())) sb.check(copy);
      regs.observe(it.addr[11:0], it.data, it.strb);
    end
  endtask

  initial begin
    automatic sbr_item probe = make_item(3);
    automatic sbr_short_burst burst = new;
    // Checks the current values against the constraints without choosing new ones.
    if (probe.randomize(null) == 0) sbr_base::note("probe violates its constraints");
    burst.c_window.constraint_mode(0);
    burst.addr.rand_mode(0);
    burst.addr = 32'h0000_1004;
    void'(burst.randomize());
    sbr_base::verbosity = sbr_base::SBR_HIGH;
    for (int s = 0; s < 3; s++)
      fork
        automatic int unsigned stream = s;
        begin
          workers.push_back(process::self());
          producer(stream, 4 + stream);
        end
      join_none
    #2;
    foreach (workers[i])
      if (workers[i].status() == process::WAITING) workers[i].suspend();
    #1;
    foreach (workers[i])
      if (workers[i].status() == process::SUSPENDED) workers[i].resume();
    wait fork;
    regs.report();
    sb.summary();
    $display("%0d pending, %0d registers", sb.pending(), sbr_reg_base::created());
  end
endmodule
