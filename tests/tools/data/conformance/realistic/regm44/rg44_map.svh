// An address map: where each register and memory of a block sits, the bus width and byte
// order, and the sequencer-side hook that carries accesses to the bus.
class rg44_map;
  local string m_name;
  local rg44_block m_parent;
  local rg44_addr_t m_base_addr;
  local int unsigned m_n_bytes;
  local rg44_endian_e m_endian;
  local bit m_byte_addressing;
  local rg44_addr_t m_reg_offsets [rg44_reg];
  local rg44_reg m_regs_by_offset [rg44_addr_t];
  local rg44_addr_t m_mem_offsets [rg44_mem];
  local rg44_map m_submaps [rg44_map];
  local rg44_addr_t m_submap_offsets [rg44_map];
  local rg44_map m_parent_map;
  local rg44_adapter m_adapter;
  local rg44_predictor m_predictor;
  local bit m_auto_predict;

  function new(string name = "");
    m_name = name;
  endfunction

  function void configure(rg44_block parent, rg44_addr_t base_addr, int unsigned n_bytes, rg44_endian_e endian,
                          bit byte_addressing = 1);
    m_parent = parent;
    m_base_addr = base_addr;
    m_n_bytes = n_bytes;
    m_endian = endian;
    m_byte_addressing = byte_addressing;
  endfunction

  function string get_name();
    return m_name;
  endfunction

  function void set_sequencer(rg44_adapter adapter, rg44_predictor predictor = null);
    m_adapter = adapter;
    m_predictor = predictor;
  endfunction

  function void set_auto_predict(bit on = 1);
    m_auto_predict = on;
  endfunction

  function void add_reg(rg44_reg rg, rg44_addr_t offset, string rights = "RW", bit unmapped = 0);
    if (m_reg_offsets.exists(rg)) begin
      `rg44_error("RegModel", {"register \"", rg.get_name(), "\" is already in map \"", m_name, "\""})
      return;
    end
    if (!unmapped) begin
      if (m_regs_by_offset.exists(offset))
        `rg44_error("RegModel", $sformatf("registers \"%s\" and \"%s\" share offset 0x%0h",
                                           m_regs_by_offset[offset].get_name(), rg.get_name(), offset))
      m_regs_by_offset[offset] = rg;
    end
    m_reg_offsets[rg] = offset;
    rg.add_map(this);
  endfunction

  function void add_mem(rg44_mem mem, rg44_addr_t offset, string rights = "RW");
    m_mem_offsets[mem] = offset;
    mem.set_map(this);
  endfunction

  function void add_submap(rg44_map child, rg44_addr_t offset);
    m_submaps[child] = child;
    m_submap_offsets[child] = offset;
    child.m_parent_map = this;
  endfunction

  function rg44_addr_t get_base_addr();
    return m_parent_map == null ? m_base_addr : m_parent_map.get_base_addr() + m_parent_map.m_submap_offsets[this];
  endfunction

  function rg44_addr_t get_reg_address(rg44_reg rg);
    return get_base_addr() + m_reg_offsets[rg] * (m_byte_addressing ? 1 : m_n_bytes);
  endfunction

  function rg44_reg get_reg_by_offset(rg44_addr_t offset);
    if (m_regs_by_offset.exists(offset)) return m_regs_by_offset[offset];
    foreach (m_submaps[map]) begin
      rg44_reg rg = map.get_reg_by_offset(offset - m_submap_offsets[map]);
      if (rg != null) return rg;
    end
    return null;
  endfunction

  function int unsigned get_n_bytes();
    return m_n_bytes;
  endfunction

  local task run_op(ref rg44_bus_op_s op);
    if (m_adapter == null) begin
      op.status = RG44_NOT_OK;
      return;
    end
    m_adapter.execute(op);
    if (m_predictor != null) m_predictor.observe(op);
  endtask

  task do_bus_write(rg44_reg rg, rg44_data_t value, output rg44_status_e status);
    rg44_bus_op_s op = '{kind: RG44_WRITE, addr: get_reg_address(rg), data: value, n_bits: rg.get_n_bits(),
                         byte_en: '1, status: RG44_IS_OK};
    run_op(op);
    status = op.status;
    if (m_auto_predict && status == RG44_IS_OK) void'(rg.predict(value, RG44_PREDICT_WRITE));
    if (rg.has_coverage(RG44_CVR_REG_BITS)) rg.sample(value, op.byte_en, 0, this);
  endtask

  task do_bus_read(rg44_reg rg, output rg44_data_t value, output rg44_status_e status);
    rg44_bus_op_s op = '{RG44_READ, get_reg_address(rg), '0, rg.get_n_bits(), '1, RG44_IS_OK};
    run_op(op);
    value = op.data;
    status = op.status;
    if (m_auto_predict && status == RG44_IS_OK) void'(rg.predict(value, RG44_PREDICT_READ));
    if (rg.has_coverage(RG44_CVR_REG_BITS)) rg.sample(value, op.byte_en, 1, this);
  endtask

  task do_mem_access(rg44_mem mem, rg44_access_e kind, longint unsigned offset, inout rg44_data_t value,
                     output rg44_status_e status);
    rg44_bus_op_s op;
    op.kind = kind;
    op.addr = get_base_addr() + m_mem_offsets[mem] + offset * ((mem.get_n_bits() - 1) / 8 + 1);
    op.data = value;
    op.n_bits = mem.get_n_bits();
    op.byte_en = '1;
    run_op(op);
    if (kind == RG44_READ) value = op.data;
    status = op.status;
  endtask
endclass
