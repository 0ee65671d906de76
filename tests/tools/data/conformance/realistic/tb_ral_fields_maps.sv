// A register model written from scratch: fields with access policies, registers built from
// fields, a block that holds registers and maps, an address map keyed by 64-bit offsets, a
// front door that goes through a bus adapter, a back door through hierarchical paths kept as
// strings, and a predictor that mirrors bus traffic into the model.
package ral_pkg;
  typedef class rg_reg;
  typedef class rg_block;
  typedef class rg_map;

  typedef enum {RG_RW, RG_RO, RG_WO, RG_W1C, RG_W1S, RG_RC} rg_access_e;
  typedef enum bit {RG_FRONTDOOR, RG_BACKDOOR} rg_path_e;
  typedef enum {RG_IS_OK, RG_NOT_OK, RG_HAS_X} rg_status_e;
  typedef bit [63:0] rg_addr_t;
  typedef bit [63:0] rg_data_t;

  class rg_field;
    local string m_name;
    local int unsigned m_lsb, m_size;
    local rg_access_e m_access;
    protected rg_data_t m_mirror, m_desired, m_reset;
    rg_reg m_parent;

    function new(string name = "");
      m_name = name;
    endfunction

    function void configure(rg_reg parent, int unsigned size, int unsigned lsb, rg_access_e access,
                            rg_data_t reset = 0);
      m_parent = parent;
      m_size = size;
      m_lsb = lsb;
      m_access = access;
      m_reset = reset;
      m_mirror = reset;
      m_desired = reset;
    endfunction

    function string get_name();
      return m_name;
    endfunction
    function int unsigned get_lsb_pos();
      return m_lsb;
    endfunction
    function int unsigned get_n_bits();
      return m_size;
    endfunction
    function rg_access_e get_access();
      return m_access;
    endfunction
    function rg_data_t get_mirrored_value();
      return m_mirror;
    endfunction

    function rg_data_t mask();
      return ((64'h1 << m_size) - 1) << m_lsb;
    endfunction

    // What the mirror becomes after a bus write of `wr` over a mirror of `m_mirror`.
    function rg_data_t predict_write(rg_data_t wr);
      case (m_access)
        RG_RW, RG_WO: return wr;
        RG_W1C: return m_mirror & ~wr;
        RG_W1S: return m_mirror | wr;
        default: return m_mirror;
      endcase
    endfunction

    function void do_predict(rg_data_t value, bit is_write);
      value &= (64'h1 << m_size) - 1;
      if (is_write) m_mirror = predict_write(value);
      else if (m_access == RG_RC) m_mirror = 0;
      else m_mirror = value;
      m_desired = m_mirror;
    endfunction

    function void reset();
      m_mirror = m_reset;
      m_desired = m_reset;
    endfunction
  endclass

  class rg_reg;
    local string m_name;
    protected rg_field m_fields[$];
    local int unsigned m_n_bits;
    string m_hdl_path;
    rg_block m_parent;

    function new(string name = "", int unsigned n_bits = 32);
      m_name = name;
      m_n_bits = n_bits;
    endfunction

    virtual function void build();
    endfunction

    function void add_field(rg_field f);
      foreach (m_fields[i])
        if (m_fields[i].get_lsb_pos() == f.get_lsb_pos())
          $error("%s: two fields at bit %0d", m_name, f.get_lsb_pos());
      m_fields.push_back(f);
      m_fields.sort(x) with (x.get_lsb_pos());
    endfunction

    function string get_name();
      return m_name;
    endfunction
    function string get_full_name();
      return m_parent == null ? m_name : {m_parent.get_name(), ".", m_name};
    endfunction

    function void get_fields(ref rg_field fields[$]);
      fields = m_fields;
    endfunction

    function rg_data_t get_mirrored_value();
      rg_data_t v = 0;
      foreach (m_fields[i]) v |= m_fields[i].get_mirrored_value() << m_fields[i].get_lsb_pos();
      return v;
    endfunction

    function void do_predict(rg_data_t value, bit is_write);
      foreach (m_fields[i])
        m_fields[i].do_predict(value >> m_fields[i].get_lsb_pos(), is_write);
    endfunction

    function void reset();
      foreach (m_fields[i]) m_fields[i].reset();
    endfunction

    extern virtual task write(output rg_status_e status, input rg_data_t value,
                              input rg_path_e path = RG_FRONTDOOR, input rg_map map = null);
    extern virtual task read(output rg_status_e status, output rg_data_t value,
                             input rg_path_e path = RG_FRONTDOOR, input rg_map map = null);
  endclass

  // A bus operation as the adapter sees it.
  typedef struct packed {
    bit       is_write;
    rg_addr_t addr;
    rg_data_t data;
    bit [7:0] byte_en;
  } rg_bus_op_s;

  virtual class rg_adapter;
    pure virtual function rg_bus_op_s to_bus(rg_addr_t addr, rg_data_t data, bit is_write);
    pure virtual task drive(inout rg_bus_op_s op, output rg_status_e status);
  endclass

  class rg_map;
    local string m_name;
    local rg_addr_t m_base;
    local int unsigned m_n_bytes;
    protected rg_reg m_by_addr [rg_addr_t];
    protected rg_addr_t m_offset_of [rg_reg];
    rg_adapter m_adapter;

    function new(string name, rg_addr_t base, int unsigned n_bytes);
      m_name = name;
      m_base = base;
      m_n_bytes = n_bytes;
    endfunction

    function void add_reg(rg_reg r, rg_addr_t offset);
      if (m_by_addr.exists(offset)) begin
        $error("map %s: offset 'h%0h holds %s already", m_name, offset, m_by_addr[offset].get_name());
        return;
      end
      m_by_addr[offset] = r;
      m_offset_of[r] = offset;
    endfunction

    function rg_addr_t get_address(rg_reg r);
      return m_offset_of.exists(r) ? m_base + m_offset_of[r] * m_n_bytes : '1;
    endfunction

    function rg_reg get_reg_by_address(rg_addr_t addr);
      rg_addr_t off = (addr - m_base) / m_n_bytes;
      return m_by_addr.exists(off) ? m_by_addr[off] : null;
    endfunction

    function void dump();
      rg_addr_t off;
      if (m_by_addr.first(off))
        do $display("  %s+'h%08h  %s", m_name, off, m_by_addr[off].get_full_name());
        while (m_by_addr.next(off));
    endfunction
  endclass

  class rg_block;
    local string m_name;
    protected rg_reg m_regs[string];
    rg_map default_map;
    string m_hdl_root;

    function new(string name = "");
      m_name = name;
    endfunction
    function string get_name();
      return m_name;
    endfunction

    function rg_map create_map(string name, rg_addr_t base, int unsigned n_bytes);
      create_map = new(name, base, n_bytes);
      if (default_map == null) default_map = create_map;
    endfunction

    function void add_reg(rg_reg r, rg_addr_t offset, string hdl_path = "");
      r.m_parent = this;
      r.m_hdl_path = hdl_path;
      r.build();
      m_regs[r.get_name()] = r;
      default_map.add_reg(r, offset);
    endfunction

    function rg_reg get_reg_by_name(string name);
      return m_regs.exists(name) ? m_regs[name] : null;
    endfunction

    function void reset();
      foreach (m_regs[n]) m_regs[n].reset();
    endfunction
  endclass

  // The back door reads and writes the design through paths the test bench registers.
  class rg_backdoor;
    static rg_data_t values [string];
    static function bit peek(string path, output rg_data_t v);
      if (!values.exists(path)) return 0;
      v = values[path];
      return 1;
    endfunction
    static function void poke(string path, rg_data_t v);
      values[path] = v;
    endfunction
  endclass

  task rg_reg::write(output rg_status_e status, input rg_data_t value, input rg_path_e path = RG_FRONTDOOR,
                     input rg_map map = null);
    rg_bus_op_s op;
    if (map == null) map = m_parent.default_map;
    if (path == RG_BACKDOOR) begin
      rg_backdoor::poke({m_parent.m_hdl_root, ".", m_hdl_path}, value);
      do_predict(value, 1);
      status = RG_IS_OK;
      return;
    end
    op = map.m_adapter.to_bus(map.get_address(this), value, 1);
    map.m_adapter.drive(op, status);
    if (status == RG_IS_OK) do_predict(value, 1);
  endtask

  task rg_reg::read(output rg_status_e status, output rg_data_t value, input rg_path_e path = RG_FRONTDOOR,
                    input rg_map map = null);
    rg_bus_op_s op;
    if (map == null) map = m_parent.default_map;
    if (path == RG_BACKDOOR) begin
      status = rg_backdoor::peek({m_parent.m_hdl_root, ".", m_hdl_path}, value) ? RG_IS_OK : RG_NOT_OK;
      return;
    end
    op = map.m_adapter.to_bus(map.get_address(this), 0, 0);
    map.m_adapter.drive(op, status);
    value = op.data;
    if (status == RG_IS_OK) do_predict(value, 0);
  endtask

  // Mirrors bus operations observed by a monitor into the registers of a map.
  class rg_predictor;
    rg_map map;
    int unsigned n_unknown;
    function void observe(rg_bus_op_s op);
      rg_reg r = map.get_reg_by_address(op.addr);
      if (r == null) begin
        n_unknown++;
        return;
      end
      r.do_predict(op.data, op.is_write);
    endfunction
  endclass
endpackage

package dut_regs_pkg;
  import ral_pkg::*;

  class ctrl_reg extends rg_reg;
    rand rg_field enable, mode, irq_mask;
    function new(string name = "ctrl");
      super.new(name, 32);
    endfunction
    virtual function void build();
      enable = new("enable");
      enable.configure(this, 1, 0, RG_RW);
      mode = new("mode");
      mode.configure(this, 3, 1, RG_RW, 3'd2);
      irq_mask = new("irq_mask");
      irq_mask.configure(this, 8, 8, RG_RW, 8'hff);
      add_field(enable);
      add_field(mode);
      add_field(irq_mask);
    endfunction
  endclass

  class status_reg extends rg_reg;
    rg_field busy, done, errs;
    function new(string name = "status");
      super.new(name, 32);
    endfunction
    virtual function void build();
      busy = new("busy");
      busy.configure(this, 1, 0, RG_RO);
      done = new("done");
      done.configure(this, 1, 1, RG_W1C);
      errs = new("errs");
      errs.configure(this, 4, 4, RG_RC);
      add_field(busy);
      add_field(done);
      add_field(errs);
    endfunction
  endclass

  class dut_block extends rg_block;
    ctrl_reg ctrl;
    status_reg status;
    function new(string name = "dut");
      super.new(name);
    endfunction
    function void build();
      void'(create_map("bus", 64'h4000_0000, 4));
      ctrl = new();
      status = new();
      add_reg(ctrl, 'h0, "u_regs.ctrl_q");
      add_reg(status, 'h1, "u_regs.status_q");
    endfunction
  endclass

  // Drives a register operation onto a simple memory-mapped bus model.
  class simple_adapter extends rg_adapter;
    rg_data_t mem [rg_addr_t];
    virtual function rg_bus_op_s to_bus(rg_addr_t addr, rg_data_t data, bit is_write);
      return '{is_write: is_write, addr: addr, data: data, byte_en: 8'h0f};
    endfunction
    virtual task drive(inout rg_bus_op_s op, output rg_status_e status);
      #5;
      if (op.is_write) mem[op.addr] = op.data;
      else op.data = mem.exists(op.addr) ? mem[op.addr] : '0;
      status = op.addr[1:0] == 0 ? RG_IS_OK : RG_NOT_OK;
    endtask
  endclass
endpackage

module tb_ral_fields_maps;
  import ral_pkg::*;
  import dut_regs_pkg::*;

  dut_block blk;
  simple_adapter adp;
  rg_predictor pred;

  initial begin
    rg_status_e st;
    rg_data_t v;
    rg_field fields[$];
    blk = new();
    blk.build();
    adp = new();
    blk.default_map.m_adapter = adp;
    pred = new();
    pred.map = blk.default_map;
    blk.m_hdl_root = "tb.dut";
    blk.default_map.dump();

    blk.ctrl.write(st, 32'h0000_a50b);
    assert (st == RG_IS_OK) else $error("write failed: %s", st.name());
    blk.ctrl.read(st, v);
    if (v != blk.ctrl.get_mirrored_value())
      $error("mirror 'h%0h, read 'h%0h", blk.ctrl.get_mirrored_value(), v);

    blk.status.write(st, 32'h12, RG_BACKDOOR);
    blk.status.read(st, v, .path(RG_BACKDOOR));
    blk.status.get_fields(fields);
    foreach (fields[i])
      $display("%-10s [%0d +: %0d] %s = 'h%0h", fields[i].get_name(), fields[i].get_lsb_pos(),
               fields[i].get_n_bits(), fields[i].get_access().name(), fields[i].get_mirrored_value());

    pred.observe('{is_write: 1, addr: 64'h4000_0004, data: 64'h2, byte_en: 8'hf});
    pred.observe('{1'b0, 64'hdead_0000, 64'h0, 8'h0});
    $display("unknown addresses: %0d", pred.n_unknown);
    if (blk.get_reg_by_name("nosuch") != null) $error("lookup of a missing register");
    blk.reset();
  end
endmodule
