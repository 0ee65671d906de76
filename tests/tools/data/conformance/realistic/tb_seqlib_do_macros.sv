// A sequence library driven through do-style macros: items are created through a factory
// call, started on a sequencer, randomised with inline constraints passed as a macro argument
// (braces and all), and reported through macros that carry the file and line of their use.
`define SL_INFO(ID, MSG) \
  sl_log::put(sl_log::INFO, ID, MSG, `__FILE__, `__LINE__);
`define SL_ERROR(ID, MSG) \
  sl_log::put(sl_log::ERROR, ID, MSG, `__FILE__, `__LINE__);
`define SL_CREATE(H, T, NAME) \
  H = T::type_id::create(NAME);
`define SL_DO_WITH(ITEM, CONSTRAINTS) \
  begin \
    `SL_CREATE(ITEM, item_t, `"ITEM`") \
    start_item(ITEM); \
    if (!ITEM.randomize() with CONSTRAINTS) \
      `SL_ERROR("RNDFAIL", $sformatf("randomize of %s failed", `"ITEM`")) \
    finish_item(ITEM); \
  end
`define SL_DO(ITEM) `SL_DO_WITH(ITEM, {})
`define SL_TYPE_ID(T) \
  typedef sl_creator #(T) type_id; \
  virtual function string kind(); return `"T`"; endfunction

package sl_pkg;
  class sl_log;
    typedef enum {INFO, WARNING, ERROR, FATAL} sev_e;
    static int count [sev_e];
    static string last_id;
    static function void put(sev_e s, string id, string msg, string file, int line);
      string where;
      $sformat(where, "%s:%0d", file, line);
      count[s]++;
      last_id = id;
      $display("[%s] %s (%s) %s", s.name(), id, where, msg);
    endfunction
  endclass

  class sl_creator #(type T = int);
    static function T create(string name);
      T obj = new(name);
      return obj;
    endfunction
  endclass

  typedef enum bit [2:0] {OP_NOP, OP_RD, OP_WR, OP_RMW, OP_FLUSH} op_e;

  class bus_item;
    string name;
    rand op_e op;
    rand bit [31:0] addr;
    rand bit [7:0] len;
    rand bit [31:0] data[];
    int id;
    static int next_id;

    constraint c_len {
      len inside {[1:16]};
      data.size() == len;
      op == OP_NOP -> len == 1;
    }
    constraint c_align { addr[1:0] == 2'b00; }

    `SL_TYPE_ID(bus_item)

    function new(string name = "bus_item");
      this.name = name;
      id = next_id++;
    endfunction

    function string convert2string();
      string s;
      s = $sformatf("#%0d %s @%h len=%0d", id, op.name(), addr, len);
      foreach (data[i]) s = {s, $sformatf(" %h", data[i])};
      return s;
    endfunction
  endclass

  class bus_sequencer;
    mailbox #(bus_item) req_box = new(1);
    mailbox #(bus_item) rsp_box = new();
    semaphore grant = new(1);
    int unsigned n_items;

    task get_next_item(output bus_item it);
      req_box.get(it);
      n_items++;
    endtask
    function void item_done(bus_item rsp = null);
      if (rsp != null) void'(rsp_box.try_put(rsp));
    endfunction
  endclass

  virtual class bus_seq_base;
    typedef bus_item item_t;
    bus_sequencer sqr;
    string name;
    function new(string name);
      this.name = name;
    endfunction
    task start_item(bus_item it);
      sqr.grant.get(1);
    endtask
    task finish_item(bus_item it);
      sqr.req_box.put(it);
      sqr.grant.put(1);
    endtask
    pure virtual task body();
    task start(bus_sequencer s);
      sqr = s;
      `SL_INFO("SEQ", {"starting ", name})
      body();
    endtask
  endclass

  class write_read_seq extends bus_seq_base;
    rand bit [31:0] base;
    rand int unsigned n;
    constraint c_n { n inside {[2:5]}; }
    `SL_TYPE_ID(write_read_seq)
    function new(string name = "write_read_seq");
      super.new(name);
    endfunction
    virtual task body();
      bus_item wr, rd;
      for (int unsigned k = 0; k < n; k++) begin
        `SL_DO_WITH(wr, { op == OP_WR; addr == local::base + 4 * k; len <= 4; })
        `SL_DO_WITH(rd, { op == OP_RD; addr == wr.addr; len == wr.len; })
      end
    endtask
  endclass

  class flush_seq extends bus_seq_base;
    `SL_TYPE_ID(flush_seq)
    function new(string name = "flush_seq");
      super.new(name);
    endfunction
    virtual task body();
      bus_item it;
      `SL_DO(it)
      `SL_DO_WITH(it, { op dist {OP_FLUSH := 3, OP_NOP := 1}; })
    endtask
  endclass

  // A library picks sequences by kind name, at random or in turn.
  class seq_library;
    typedef enum {LIB_RANDOM, LIB_CYCLE, LIB_FIXED} mode_e;
    bus_seq_base members[$];
    mode_e mode = LIB_CYCLE;
    int unsigned min_count = 2, max_count = 6;
    local int unsigned m_next;

    function void add(bus_seq_base s);
      members.push_back(s);
    endfunction

    function string kinds();
      string names[$];
      foreach (members[i]) names.push_back(members[i].name);
      kinds = "";
      foreach (names[i]) kinds = i == 0 ? names[i] : {kinds, ",", names[i]};
    endfunction

    task run(bus_sequencer s);
      int unsigned count = $urandom_range(max_count, min_count);
      repeat (count) begin
        bus_seq_base pick;
        case (mode)
          LIB_RANDOM: pick = members[$urandom_range(members.size() - 1)];
          LIB_CYCLE: begin
            pick = members[m_next];
            m_next = (m_next + 1) % members.size();
          end
          default: pick = members[0];
        endcase
        if (pick.randomize()) pick.start(s);
        else `SL_ERROR("LIB", {"cannot randomize ", pick.name})
      end
    endtask
  endclass
endpackage

module tb_seqlib_do_macros;
  import sl_pkg::*;

  bus_sequencer sqr = new();
  seq_library lib = new();
  bit done;

  // The driver side: takes items until the library is done.
  initial begin : driver
    bus_item it;
    forever begin
      sqr.get_next_item(it);
      #2 `SL_INFO("DRV", it.convert2string())
      sqr.item_done(it);
    end
  end

  initial begin : test
    write_read_seq wr_rd;
    flush_seq fl;
    bus_seq_base as_base;
    `SL_CREATE(wr_rd, write_read_seq, "wr_rd")
    `SL_CREATE(fl, flush_seq, "flush")
    as_base = wr_rd;
    if (!$cast(wr_rd, as_base)) `SL_ERROR("CAST", "base handle does not hold a write_read_seq")
    lib.add(wr_rd);
    lib.add(fl);
    `SL_INFO("LIB", {"members: ", lib.kinds()})
    lib.mode = seq_library::LIB_RANDOM;
    lib.run(sqr);
    done = 1;
    $display("items %0d, errors %0d, last id %s", sqr.n_items, sl_log::count[sl_log::ERROR], sl_log::last_id);
    $finish;
  end
endmodule
