// Address maps: registers at offsets from a base address, reached through a sequencer and an
// adapter that turns register operations into bus items.
class m44_reg_bus_op;
  m44_access_e kind;
  m44_reg_addr_t addr;
  m44_reg_data_t data;
  int n_bits;
  logic [M44_REG_DATA_WIDTH/8-1:0] byte_en = '1;
  m44_status_e status;
endclass

virtual class m44_reg_adapter extends m44_object;
  bit supports_byte_enable;
  bit provides_responses;

  function new(string name = "");
    super.new(name);
  endfunction

  pure virtual function m44_sequence_item reg2bus(const ref m44_reg_bus_op rw);
  pure virtual function void bus2reg(m44_sequence_item bus_item, ref m44_reg_bus_op rw);
endclass

class m44_reg_map extends m44_object;
  local m44_reg_block m_parent;
  local m44_reg_addr_t m_base_addr;
  local int unsigned m_n_bytes;
  local bit m_big_endian;
  local m44_reg_addr_t m_reg_offsets [m44_reg];
  local m44_reg m_regs_by_offset [m44_reg_addr_t];
  local m44_sequencer_base m_sequencer;
  local m44_reg_adapter m_adapter;
  local bit m_auto_predict;

  function new(string name = "m44_reg_map");
    super.new(name);
  endfunction

  `m44_object_utils_begin(m44_reg_map)
    `m44_field_int(m_base_addr, `M44_ALL_ON | `M44_HEX)
    `m44_field_int(m_n_bytes, `M44_DEFAULT | `M44_DEC)
    `m44_field_int(m_big_endian)
  `m44_object_utils_end

  function void configure(m44_reg_block parent, m44_reg_addr_t base_addr, int unsigned n_bytes, bit big_endian = 0);
    m_parent = parent;
    m_base_addr = base_addr;
    m_n_bytes = n_bytes;
    m_big_endian = big_endian;
  endfunction

  virtual function string get_full_name();
    return m_parent == null ? get_name() : {m_parent.get_full_name(), ".", get_name()};
  endfunction

  function void add_reg(m44_reg rg, m44_reg_addr_t offset, string rights = "RW");
    if (m_reg_offsets.exists(rg)) begin
      `m44_error("RegModel", {"register \"", rg.get_name(), "\" is in map \"", get_full_name(), "\" already"})
      return;
    end
    if (m_regs_by_offset.exists(offset))
      `m44_warning("RegModel", $sformatf("offset 'h%0h of %s is taken by %s", offset, rg.get_name(), m_regs_by_offset[offset].get_name()))
    m_reg_offsets[rg] = offset;
    m_regs_by_offset[offset] = rg;
    rg.add_map(this);
  endfunction

  function void set_sequencer(m44_sequencer_base sequencer, m44_reg_adapter adapter = null);
    m_sequencer = sequencer;
    m_adapter = adapter;
  endfunction

  function m44_sequencer_base get_sequencer();
    return m_sequencer;
  endfunction

  function void set_auto_predict(bit on = 1);
    m_auto_predict = on;
  endfunction

  function m44_reg_addr_t get_base_addr();
    return m_base_addr;
  endfunction

  function int unsigned get_n_bytes();
    return m_n_bytes;
  endfunction

  function m44_reg_addr_t get_reg_address(m44_reg rg);
    if (!m_reg_offsets.exists(rg)) return '1;
    return m_base_addr + m_reg_offsets[rg];
  endfunction

  function m44_reg get_reg_by_offset(m44_reg_addr_t offset);
    return m_regs_by_offset.exists(offset) ? m_regs_by_offset[offset] : null;
  endfunction

  function void get_registers(ref m44_reg regs [$]);
    foreach (m_reg_offsets[rg]) regs.push_back(rg);
  endfunction

  // One bus operation through the adapter, on behalf of a sequence (or of a temporary one).
  virtual task do_bus_access(m44_reg rg, ref m44_reg_bus_op rw, input m44_sequence_base parent);
    m44_sequence_item bus_req;
    if (m_adapter == null || m_sequencer == null) begin
      `m44_error("RegModel", {"map \"", get_full_name(), "\" has no sequencer or adapter"})
      rw.status = M44_NOT_OK;
      return;
    end
    rw.addr = get_reg_address(rg);
    rw.n_bits = rg.get_n_bits();
    bus_req = m_adapter.reg2bus(rw);
    if (parent == null) begin
      `m44_error("RegModel", "front-door access needs a parent sequence")
      rw.status = M44_NOT_OK;
      return;
    end
    parent.start_item(bus_req, -1, m_sequencer);
    parent.finish_item(bus_req);
    m_adapter.bus2reg(bus_req, rw);
    if (m_auto_predict && rw.status != M44_NOT_OK) void'(rg.predict(rw.data, rw.kind));
  endtask
endclass
