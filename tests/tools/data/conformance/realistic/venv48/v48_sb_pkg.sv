// Scoreboards: an in-order comparator for any item type with a reference model hook, and a
// keyed one for the register bus that tracks what each register must read back.
package v48_sb_pkg;
  timeunit 1ns;
  timeprecision 100ps;

  import v48_types_pkg::*;
  import v48_base_pkg::*;
  import v48_bus_pkg::bus_item;
  import v48_strm_pkg::strm_packet;

  // Turns an expected input into the output it must give.
  virtual class v48_model #(type IN = v48_item, type OUT = IN);
    pure virtual function OUT predict(IN in);
  endclass

  class v48_inorder_sb #(type T = v48_item, int unsigned MAX_PENDING = 32) extends v48_component;
    typedef v48_inorder_sb #(T, MAX_PENDING) this_t;

    // The tally of one run, kept apart so a report can copy it.
    class tally;
      int unsigned matched, mismatched, unexpected;
      function int unsigned total();
        return matched + mismatched + unexpected;
      endfunction
    endclass

    protected T m_expected[$];
    v48_chan #(T) exp_in, act_in;
    tally counts;
    local static int unsigned m_boards;

    extern function new(string name, v48_component parent = null);
    extern function void expect_item(T t);
    extern protected function void check(T actual);
    extern virtual task run();
    extern virtual function void report();
    extern static function int unsigned boards();

    virtual function string kind();
      return "v48_inorder_sb";
    endfunction

    function int unsigned pending();
      return m_expected.size();
    endfunction
  endclass

  function v48_inorder_sb::new(string name, v48_component parent = null);
    super.new(name, parent);
    exp_in = new();
    act_in = new();
    counts = new();
    m_boards++;
  endfunction

  function void v48_inorder_sb::expect_item(T t);
    if (m_expected.size() >= MAX_PENDING) begin
      v48_log::get().warn("SB", $sformatf("%s: more than %0d pending", full_name(), MAX_PENDING));
      void'(m_expected.pop_front());
    end
    m_expected.push_back(t);
  endfunction

  function void v48_inorder_sb::check(T actual);
    T want;
    if (m_expected.size() == 0) begin
      counts.unexpected++;
      v48_log::get().fail("SB", {"unexpected ", actual.sprint()});
      return;
    end
    want = m_expected.pop_front();
    if (want.same_as(actual)) counts.matched++;
    else begin
      counts.mismatched++;
      v48_log::get().fail("SB", {"want ", want.sprint(), " got ", actual.sprint()});
    end
  endfunction

  task v48_inorder_sb::run();
    T t;
    fork
      forever begin
        exp_in.get(t);
        expect_item(t);
      end
      forever begin
        T a;
        act_in.get(a);
        check(a);
      end
    join
  endtask

  function void v48_inorder_sb::report();
    tally copy = new counts;
    v48_log::get().note("SB", $sformatf("%s: %0d matched, %0d mismatched, %0d unexpected, %0d left",
                                        full_name(), copy.matched, copy.mismatched, copy.unexpected,
                                        m_expected.size()));
  endfunction

  function int unsigned v48_inorder_sb::boards();
    return m_boards;
  endfunction

  // The FIFO passes packets unchanged.
  class strm_identity extends v48_model #(strm_packet);
    virtual function strm_packet predict(strm_packet in);
      return in.duplicate();
    endfunction
  endclass

  typedef v48_inorder_sb #(strm_packet, 16) strm_sb_t;

  // What every register must read back, checked against each completed read.
  class reg_sb extends v48_component;
    local data_t m_mirror[addr_t];
    v48_chan #(bus_item) inbox;
    int unsigned n_checked;

    function new(string name, v48_component parent = null);
      super.new(name, parent);
      inbox = new();
    endfunction

    virtual function string kind();
      return "reg_sb";
    endfunction

    function data_t mirror(addr_t a);
      return m_mirror.exists(a) ? m_mirror[a] : '0;
    endfunction

    virtual task run();
      bus_item it;
      forever begin
        inbox.get(it);
        if (it.resp == RESP_ERR) continue;
        case (it.op)
          OP_WRITE, OP_RMW: if (it.addr != REG_STAT) m_mirror[it.addr] = it.data;
          OP_READ: begin
            n_checked++;
            if (it.addr != REG_STAT && it.rdata !== mirror(it.addr))
              v48_log::get().fail("REGSB", $sformatf("@%02h read %08h, want %08h", it.addr, it.rdata,
                                                     mirror(it.addr)));
          end
          default: ;
        endcase
      end
    endtask
  endclass
endpackage
