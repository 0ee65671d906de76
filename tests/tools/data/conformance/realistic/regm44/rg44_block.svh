// A block: registers, memories, sub-blocks and the maps that place them, with the root of the
// backdoor paths of its storage.
class rg44_block;
  local string m_name;
  local rg44_block m_parent;
  local rg44_reg m_regs [$];
  local rg44_mem m_mems [$];
  local rg44_block m_blks [$];
  local rg44_map m_maps [string];
  local string m_hdl_root;
  local int unsigned m_has_cover;
  local bit m_locked;
  rg44_map default_map;

  function new(string name = "", int has_coverage = RG44_NO_COVERAGE);
    m_name = name;
    m_has_cover = has_coverage;
  endfunction

  function void configure(rg44_block parent = null, string hdl_path = "");
    m_parent = parent;
    m_hdl_root = hdl_path;
    if (parent != null) parent.m_blks.push_back(this);
  endfunction

  virtual function void build();
  endfunction

  function string get_name();
    return m_name;
  endfunction

  function string get_full_name();
    return m_parent == null ? m_name : {m_parent.get_full_name(), ".", m_name};
  endfunction

  function string get_hdl_root();
    if (m_parent == null) return m_hdl_root;
    return m_hdl_root == "" ? m_parent.get_hdl_root() : {m_parent.get_hdl_root(), ".", m_hdl_root};
  endfunction

  function rg44_map create_map(string name, rg44_addr_t base_addr, int unsigned n_bytes, rg44_endian_e endian,
                               bit byte_addressing = 1);
    rg44_map map;
    if (m_locked) begin
      `rg44_error("RegModel", {"block \"", m_name, "\" is locked: no map \"", name, "\" may be added"})
      return null;
    end
    map = new(name);
    map.configure(this, base_addr, n_bytes, endian, byte_addressing);
    m_maps[name] = map;
    if (m_maps.num() == 1) default_map = map;
    return map;
  endfunction

  function void add_reg(rg44_reg rg);
    foreach (m_regs[i])
      if (m_regs[i] == rg) return;
    m_regs.push_back(rg);
  endfunction

  function void add_mem(rg44_mem mem);
    m_mems.push_back(mem);
  endfunction

  function void lock_model();
    m_locked = 1;
    foreach (m_blks[i]) m_blks[i].lock_model();
  endfunction

  function bit is_locked();
    return m_locked;
  endfunction

  function bit has_coverage(int unsigned models);
    return (m_has_cover & models) == models;
  endfunction

  function void get_registers(ref rg44_reg regs [$], input bit hier = 1);
    foreach (m_regs[i]) regs.push_back(m_regs[i]);
    if (hier) foreach (m_blks[i]) m_blks[i].get_registers(regs, hier);
  endfunction

  function rg44_reg get_reg_by_name(string name);
    foreach (m_regs[i])
      if (m_regs[i].get_name() == name) return m_regs[i];
    foreach (m_blks[i]) begin
      rg44_reg rg = m_blks[i].get_reg_by_name(name);
      if (rg != null) return rg;
    end
    return null;
  endfunction

  function void reset(string kind = "HARD");
    foreach (m_regs[i]) m_regs[i].reset(kind);
    foreach (m_blks[i]) m_blks[i].reset(kind);
  endfunction

  function int unsigned count_regs();
    rg44_reg all [$];
    get_registers(all);
    return all.size();
  endfunction
endclass
