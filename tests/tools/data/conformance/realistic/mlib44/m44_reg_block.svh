// Register blocks: registers, sub-blocks and maps, locked once built; and the front-door and
// backdoor operations of registers, which need the map class.
class m44_reg_block extends m44_object;
  local m44_reg_block m_parent;
  local m44_reg m_regs [$];
  local m44_reg_block m_blks [$];
  local m44_reg_map m_maps [string];
  local bit m_locked;
  m44_reg_map default_map;

  function new(string name = "", int has_coverage = 0);
    super.new(name);
  endfunction

  function void configure(m44_reg_block parent = null, string hdl_path = "");
    m_parent = parent;
    if (parent != null) parent.m_blks.push_back(this);
  endfunction

  virtual function string get_full_name();
    return m_parent == null ? get_name() : {m_parent.get_full_name(), ".", get_name()};
  endfunction

  virtual function m44_reg_map create_map(string name, m44_reg_addr_t base_addr, int unsigned n_bytes,
                                          bit big_endian = 0);
    m44_reg_map map;
    if (m_locked) begin
      `m44_error("RegModel", "cannot add a map to a locked block")
      return null;
    end
    map = m44_reg_map::type_id::create(name, null, get_full_name());
    map.configure(this, base_addr, n_bytes, big_endian);
    m_maps[name] = map;
    if (default_map == null) default_map = map;
    return map;
  endfunction

  function void add_reg(m44_reg rg);
    if (m_locked) begin
      `m44_error("RegModel", "cannot add a register to a locked block")
      return;
    end
    m_regs.push_back(rg);
  endfunction

  function void get_registers(ref m44_reg regs [$], input bit hier = 1);
    foreach (m_regs[i]) regs.push_back(m_regs[i]);
    if (hier) foreach (m_blks[i]) m_blks[i].get_registers(regs, hier);
  endfunction

  function m44_reg get_reg_by_name(string name);
    m44_reg all [$];
    get_registers(all);
    foreach (all[i])
      if (all[i].get_name() == name) return all[i];
    return null;
  endfunction

  function m44_reg_map get_map_by_name(string name);
    return m_maps.exists(name) ? m_maps[name] : null;
  endfunction

  function void lock_model();
    m44_reg all [$];
    if (m_locked) return;
    m_locked = 1;
    get_registers(all, 0);
    foreach (all[i]) all[i].lock_model();
    foreach (m_blks[i]) m_blks[i].lock_model();
  endfunction

  function bit is_locked();
    return m_locked;
  endfunction

  function void reset(string kind = "HARD");
    foreach (m_regs[i]) m_regs[i].reset(kind);
    foreach (m_blks[i]) m_blks[i].reset(kind);
  endfunction

  virtual function void build();
  endfunction

  `m44_object_utils(m44_reg_block)
endclass

// The register map is registered with the factory once the block can use it.
class m44_reg_map_registration;
  local static bit m_done = m44_factory::get().is_type_registered(m44_reg_map::get_type());
endclass

task m44_reg::write(output m44_status_e status, input m44_reg_data_t value, input m44_path_e path = M44_DEFAULT_PATH,
                    input m44_reg_map map = null, input m44_sequence_base parent = null);
  m44_reg_bus_op rw = new();
  if (m_is_busy) `m44_warning("RegModel", {"concurrent access to ", get_full_name()})
  m_is_busy = 1;
  set(value);
  if (path == M44_BACKDOOR && m_backdoor != null) m_backdoor.write(this, value, status);
  else begin
    if (map == null) map = m_parent.default_map;
    rw.kind = M44_WRITE;
    rw.data = value;
    rw.status = M44_IS_OK;
    map.do_bus_access(this, rw, parent);
    status = rw.status;
  end
  if (status == M44_IS_OK) void'(predict(value, M44_WRITE));
  m_is_busy = 0;
endtask

task m44_reg::read(output m44_status_e status, output m44_reg_data_t value, input m44_path_e path = M44_DEFAULT_PATH,
                   input m44_reg_map map = null, input m44_sequence_base parent = null);
  m44_reg_bus_op rw = new();
  if (path == M44_BACKDOOR && m_backdoor != null) m_backdoor.read(this, value, status);
  else begin
    if (map == null) map = m_parent.default_map;
    rw.kind = M44_READ;
    rw.status = M44_IS_OK;
    map.do_bus_access(this, rw, parent);
    value = rw.data;
    status = rw.status;
  end
  if (status == M44_IS_OK) void'(predict(value, M44_READ));
endtask

task m44_reg::mirror(output m44_status_e status, input m44_check_e check = M44_NO_CHECK,
                     input m44_path_e path = M44_DEFAULT_PATH, input m44_reg_map map = null);
  m44_reg_data_t expected = get_mirrored_value(), actual;
  read(status, actual, path, map);
  if (check == M44_CHECK && status == M44_IS_OK && actual !== expected)
    `m44_error("RegModel", $sformatf("%s: read 'h%0h, mirror 'h%0h", get_full_name(), actual, expected))
endtask

task m44_reg::update(output m44_status_e status, input m44_path_e path = M44_DEFAULT_PATH, input m44_reg_map map = null);
  status = M44_IS_OK;
  if (!needs_update()) return;
  write(status, get(), path, map);
endtask
