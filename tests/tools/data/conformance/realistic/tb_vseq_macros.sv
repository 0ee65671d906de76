// mode: sv2009
// Virtual sequences of a kit written with its sequence macros: a p_sequencer declared by a
// macro that pastes the sequencer type into a typedef and a cast, item macros taking inline
// constraint blocks as arguments (braces holding semicolons and commas), a start macro with a
// default priority, sequences nested inside sequences through a parent handle, and a
// sequence library choosing members by weight through a typed map of factories.
`define VSM_DECLARE_P_SEQUENCER(SQR) \
  SQR p_sequencer; \
  virtual function void m_set_p_sequencer(); \
    if (!$cast(p_sequencer, m_sequencer)) \
      $fatal(1, {`"cast to SQR failed in `", get_name()}); \
  endfunction

`define VSM_DO_ON_WITH(ITEM, SQR, CONSTRAINTS) \
  begin \
    ITEM = new; \
    ITEM.set_parent(this); \
    if (!ITEM.randomize() with CONSTRAINTS) \
      $error(`"randomize of ITEM failed`"); \
    SQR.execute(ITEM); \
  end

`define VSM_DO_WITH(ITEM, CONSTRAINTS) `VSM_DO_ON_WITH(ITEM, m_sequencer, CONSTRAINTS)

`define VSM_START(SEQ, SQR, PRIO = 100) \
  begin \
    SEQ.set_parent(this); \
    SEQ.start(SQR, PRIO); \
  end

package vsm_pkg;
  typedef class vsm_sequencer_base;

  virtual class vsm_object;
    protected string m_name;
    protected vsm_object m_parent;
    function new(string name);
      m_name = name;
    endfunction
    function string get_name();
      return m_name;
    endfunction
    function string get_full_name();
      return m_parent == null ? m_name : {m_parent.get_full_name(), ".", m_name};
    endfunction
    function void set_parent(vsm_object p);
      m_parent = p;
    endfunction
  endclass

  class vsm_item extends vsm_object;
    rand bit [15:0] addr;
    rand bit [31:0] data;
    rand bit [1:0]  burst;
    rand bit        write;
    function new(string name = "item");
      super.new(name);
    endfunction
  endclass

  virtual class vsm_sequencer_base extends vsm_object;
    int unsigned executed;
    function new(string name);
      super.new(name);
    endfunction
    virtual task execute(vsm_item it);
      executed++;
      #1;
    endtask
  endclass

  class vsm_bus_sequencer extends vsm_sequencer_base;
    function new(string name = "bus_sqr");
      super.new(name);
    endfunction
  endclass

  class vsm_virtual_sequencer extends vsm_sequencer_base;
    vsm_bus_sequencer bus [2];
    function new(string name = "vsqr");
      super.new(name);
      foreach (bus[i]) bus[i] = new($sformatf("bus%0d", i));
    endfunction
  endclass

  virtual class vsm_sequence_base extends vsm_object;
    protected vsm_sequencer_base m_sequencer;
    int prio;
    function new(string name);
      super.new(name);
    endfunction
    virtual function void m_set_p_sequencer();
    endfunction
    pure virtual task body();
    task start(vsm_sequencer_base sqr, int prio = 100);
      m_sequencer = sqr;
      this.prio = prio;
      m_set_p_sequencer();
      body();
    endtask
  endclass

  class vsm_write_seq extends vsm_sequence_base;
    rand bit [15:0] base;
    int unsigned count = 2;
    function new(string name = "write_seq");
      super.new(name);
    endfunction
    virtual task body();
      vsm_item it;
      for (int i = 0; i < count; i++)
        `VSM_DO_WITH(it, { addr == base + 4 * i; write == 1; burst inside {0, 1}; data != 0; })
    endtask
  endclass

  class vsm_top_vseq extends vsm_sequence_base;
    `VSM_DECLARE_P_SEQUENCER(vsm_virtual_sequencer)
    function new(string name = "top_vseq");
      super.new(name);
    endfunction
    virtual task body();
      vsm_write_seq w [2];
      vsm_item it;
      foreach (w[i]) begin
        w[i] = new($sformatf("w%0d", i));
        void'(w[i].randomize() with { base[1:0] == 0; });
      end
      fork
        `VSM_START(w[0], p_sequencer.bus[0])
        `VSM_START(w[1], p_sequencer.bus[1], 200)
      join
      `VSM_DO_ON_WITH(it, p_sequencer.bus[0], { write == 0; addr inside {[16'h0:16'hff], 16'h1000}; })
    endtask
  endclass

  // A library of sequences chosen by weight: each member registers a maker.
  virtual class vsm_maker;
    pure virtual function vsm_sequence_base make(string name);
  endclass

  class vsm_maker_of #(type S = vsm_write_seq) extends vsm_maker;
    virtual function vsm_sequence_base make(string name);
      S s = new(name);
      return s;
    endfunction
  endclass

  class vsm_library;
    protected vsm_maker m_makers [string];
    protected int unsigned m_weights [string];
    function void add(string name, vsm_maker m, int unsigned weight = 1);
      m_makers[name] = m;
      m_weights[name] = weight;
    endfunction
    function vsm_sequence_base pick();
      int unsigned total, roll;
      foreach (m_weights[n]) total += m_weights[n];
      if (total == 0) return null;
      roll = $urandom_range(total - 1);
      foreach (m_weights[n]) begin
        if (roll < m_weights[n]) return m_makers[n].make(n);
        roll -= m_weights[n];
      end
      return null;
    endfunction
  endclass
endpackage

module vsm_tb;
  import vsm_pkg::*;
  initial begin
    vsm_virtual_sequencer vsqr = new;
    vsm_top_vseq top = new;
    vsm_library lib = new;
    vsm_maker_of #(vsm_write_seq) mw = new;
    vsm_maker_of #(vsm_top_vseq) mt = new;
    vsm_sequence_base s;
    top.start(vsqr);
    lib.add("write", mw, 3);
    lib.add("top", mt);
    repeat (4) begin
      s = lib.pick();
      if (s != null) s.start(vsqr, 50);
    end
    $display("%0d %0d", vsqr.bus[0].executed, vsqr.bus[1].executed);
  end
endmodule
