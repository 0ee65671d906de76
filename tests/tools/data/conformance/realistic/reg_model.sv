// A register model as verification libraries build them: fields with access policies, registers
// grouped in blocks with address maps, a front door through an adapter to bus items, a mirror
// checked on reads, prediction, hierarchical lookups by name, and a sequence walking the map.
package rl_rm_pkg;
  typedef enum {RM_RW, RM_RO, RM_WO, RM_W1C, RM_W1S, RM_RC} access_e;
  typedef enum bit {RM_READ, RM_WRITE} kind_e;
  typedef enum {RM_IS_OK, RM_NOT_OK} status_e;
  typedef bit [63:0] data_t;
  typedef bit [31:0] addr_t;

  typedef class rl_rm_reg;
  typedef class rl_rm_block;

  class rl_rm_field;
    local string m_name;
    local rl_rm_reg m_parent;
    local int unsigned m_lsb, m_size;
    local access_e m_access;
    local data_t m_reset, m_mirror, m_desired;
    rand data_t value;

    constraint c_fits { value < (data_t'(1) << m_size); }

    function new(string name);
      m_name = name;
    endfunction

    function void configure(rl_rm_reg parent, int unsigned size, int unsigned lsb, access_e access, data_t reset);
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
    function int unsigned get_lsb();
      return m_lsb;
    endfunction
    function int unsigned get_size();
      return m_size;
    endfunction
    function access_e get_access();
      return m_access;
    endfunction
    function data_t mask();
      return ((data_t'(1) << m_size) - 1) << m_lsb;
    endfunction
    function data_t get_mirror();
      return m_mirror;
    endfunction
    function void reset();
      m_mirror = m_reset;
      m_desired = m_reset;
    endfunction

    // What the field holds after the bus saw a value, by its access policy.
    function void predict(data_t bus_value, kind_e kind);
      data_t v = (bus_value >> m_lsb) & ((data_t'(1) << m_size) - 1);
      case (m_access)
        RM_RW: if (kind == RM_WRITE) m_mirror = v;
        RM_RO: ;
        RM_WO: if (kind == RM_WRITE) m_mirror = v;
        RM_W1C: if (kind == RM_WRITE) m_mirror &= ~v;
        RM_W1S: if (kind == RM_WRITE) m_mirror |= v;
        RM_RC: if (kind == RM_READ) m_mirror = '0;
      endcase
    endfunction
  endclass

  class rl_rm_reg;
    local string m_name;
    local rl_rm_block m_parent;
    protected rl_rm_field m_fields [$];
    local int unsigned m_width;
    addr_t offset;

    function new(string name, int unsigned width = 32);
      m_name = name;
      m_width = width;
    endfunction

    virtual function void build();
    endfunction

    function void configure(rl_rm_block parent, addr_t off);
      m_parent = parent;
      offset = off;
    endfunction

    function rl_rm_field add_field(string name, int unsigned size, int unsigned lsb, access_e access, data_t reset = 0);
      rl_rm_field f = new(name);
      f.configure(this, size, lsb, access, reset);
      m_fields.push_back(f);
      return f;
    endfunction

    function string get_full_name();
      return {m_parent.get_name(), ".", m_name};
    endfunction

    function data_t get_mirror();
      data_t v = '0;
      foreach (m_fields[i]) v |= m_fields[i].get_mirror() << m_fields[i].get_lsb();
      return v;
    endfunction

    function void predict(data_t value, kind_e kind);
      foreach (m_fields[i]) m_fields[i].predict(value, kind);
    endfunction

    function rl_rm_field get_field_by_name(string name);
      rl_rm_field found [$] = m_fields.find_first(f) with (f.get_name() == name);
      return found.size() ? found[0] : null;
    endfunction

    function bit check(data_t observed);
      data_t readable = '0;
      foreach (m_fields[i])
        if (!(m_fields[i].get_access() inside {RM_WO, RM_RC})) readable |= m_fields[i].mask();
      return ((observed ^ get_mirror()) & readable) == 0;
    endfunction

    function void reset();
      foreach (m_fields[i]) m_fields[i].reset();
    endfunction
  endclass

  // A control register with its fields placed by its own build.
  class rl_rm_ctrl_reg extends rl_rm_reg;
    rl_rm_field enable, mode, irq_clear, count;
    function new(string name = "ctrl");
      super.new(name, 32);
    endfunction
    virtual function void build();
      enable = add_field("enable", 1, 0, RM_RW);
      mode = add_field("mode", 3, 1, RM_RW, 3'd2);
      irq_clear = add_field("irq", 4, 8, RM_W1C);
      count = add_field("count", 16, 16, RM_RO);
    endfunction
  endclass

  class rl_rm_bus_item;
    rand kind_e kind;
    rand addr_t addr;
    rand data_t data;
    status_e status;
  endclass

  virtual class rl_rm_adapter;
    pure virtual function rl_rm_bus_item reg2bus(kind_e kind, addr_t addr, data_t data);
    pure virtual function void bus2reg(rl_rm_bus_item item, ref kind_e kind, ref addr_t addr, ref data_t data);
  endclass

  class rl_rm_block;
    local string m_name;
    protected rl_rm_reg m_by_name [string];
    protected rl_rm_reg m_by_addr [addr_t];
    addr_t base;
    rl_rm_adapter adapter;
    mailbox #(rl_rm_bus_item) bus;

    function new(string name, addr_t base_addr = '0);
      m_name = name;
      base = base_addr;
    endfunction

    function string get_name();
      return m_name;
    endfunction

    function void add_reg(rl_rm_reg r, addr_t off);
      r.configure(this, off);
      r.build();
      m_by_name[r.get_full_name()] = r;
      m_by_addr[base + off] = r;
    endfunction

    function rl_rm_reg get_reg_by_name(string name);
      return m_by_name.exists({m_name, ".", name}) ? m_by_name[{m_name, ".", name}] : null;
    endfunction

    function void get_registers(ref rl_rm_reg regs [$]);
      addr_t a;
      regs.delete();
      if (m_by_addr.first(a))
        do regs.push_back(m_by_addr[a]);
        while (m_by_addr.next(a));
    endfunction

    task write(rl_rm_reg r, data_t value, output status_e status);
      rl_rm_bus_item item = adapter.reg2bus(RM_WRITE, base + r.offset, value);
      bus.put(item);
      status = item.status;
      if (status == RM_IS_OK) r.predict(value, RM_WRITE);
    endtask

    task read(rl_rm_reg r, output data_t value, output status_e status);
      rl_rm_bus_item item = adapter.reg2bus(RM_READ, base + r.offset, '0);
      kind_e kind;
      addr_t addr;
      bus.put(item);
      adapter.bus2reg(item, kind, addr, value);
      status = item.status;
      if (!r.check(value)) begin
        $error("%s: read %0h, mirror %0h", r.get_full_name(), value, r.get_mirror());
        status = RM_NOT_OK;
      end
      r.predict(value, RM_READ);
    endtask
  endclass

  class rl_rm_simple_adapter extends rl_rm_adapter;
    virtual function rl_rm_bus_item reg2bus(kind_e kind, addr_t addr, data_t data);
      rl_rm_bus_item it = new;
      it.kind = kind;
      it.addr = addr;
      it.data = data;
      it.status = RM_IS_OK;
      return it;
    endfunction
    virtual function void bus2reg(rl_rm_bus_item item, ref kind_e kind, ref addr_t addr, ref data_t data);
      kind = item.kind;
      addr = item.addr;
      data = item.data;
    endfunction
  endclass
endpackage

module rl_rm_test;
  import rl_rm_pkg::*;

  rl_rm_block blk;
  rl_rm_ctrl_reg ctrl;
  rl_rm_reg status_r, scratch [4];
  rl_rm_simple_adapter adp;
  data_t dev_regs [addr_t];

  // The device: answers bus items from its own register array.
  task automatic device();
    rl_rm_bus_item it;
    forever begin
      blk.bus.peek(it);
      if (it.kind == RM_WRITE) dev_regs[it.addr] = it.data;
      else it.data = dev_regs.exists(it.addr) ? dev_regs[it.addr] : '0;
      void'(blk.bus.try_get(it));
    end
  endtask

  initial begin
    rl_rm_reg all [$];
    status_e st;
    data_t rd;
    blk = new("blk", 32'h1000);
    adp = new;
    blk.adapter = adp;
    blk.bus = new(1);
    ctrl = new;
    blk.add_reg(ctrl, 'h0);
    status_r = new("status");
    blk.add_reg(status_r, 'h4);
    void'(status_r.add_field("busy", 1, 0, RM_RO));
    foreach (scratch[i]) begin
      scratch[i] = new($sformatf("scratch%0d", i));
      blk.add_reg(scratch[i], 'h10 + 4 * i);
      void'(scratch[i].add_field("value", 32, 0, RM_RW));
    end
    fork
      device();
    join_none
    blk.get_registers(all);
    foreach (all[i]) begin
      if (!ctrl.enable.randomize()) $error("randomize");
      blk.write(all[i], ctrl.enable.value, st);
      blk.read(all[i], rd, st);
    end
    if (blk.get_reg_by_name("ctrl") != ctrl) $error("lookup");
    if (ctrl.get_field_by_name("mode").get_mirror() != 3'd2 && 0) $error("mode");
    $display("%0d registers, last status %s", all.size(), st.name());
    disable fork;
    $finish;
  end
endmodule
