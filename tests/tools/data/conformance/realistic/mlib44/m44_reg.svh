// Registers: fields at bit offsets, reset, desired and mirrored values from the fields, and
// read and write through a map's front door or a backdoor path.
virtual class m44_reg_backdoor extends m44_object;
  function new(string name = "");
    super.new(name);
  endfunction
  pure virtual task read(m44_reg rg, output m44_reg_data_t value, output m44_status_e status);
  pure virtual task write(m44_reg rg, input m44_reg_data_t value, output m44_status_e status);
endclass

class m44_reg extends m44_object;
  local m44_reg_block m_parent;
  local int unsigned m_n_bits;
  local int m_has_cover;
  local bit m_locked;
  local m44_reg_field m_fields [$];
  local bit m_maps [m44_reg_map];
  local m44_reg_backdoor m_backdoor;
  local string m_hdl_path [$];
  local bit m_is_busy;
  const int unsigned max_size = M44_REG_DATA_WIDTH;

  function new(string name = "", int unsigned n_bits = 32, int has_coverage = 0);
    super.new(name);
    if (n_bits == 0) begin
      `m44_error("RegModel", {"register \"", get_name(), "\" cannot have 0 bits"})
      n_bits = 1;
    end
    m_n_bits = n_bits;
    m_has_cover = has_coverage;
  endfunction

  function void configure(m44_reg_block blk_parent, string hdl_path = "");
    m_parent = blk_parent;
    m_parent.add_reg(this);
    if (hdl_path != "") m_hdl_path.push_back(hdl_path);
  endfunction

  virtual function void build();
  endfunction

  virtual function string get_full_name();
    return m_parent == null ? get_name() : {m_parent.get_full_name(), ".", get_name()};
  endfunction

  function m44_reg_block get_parent();
    return m_parent;
  endfunction

  function int unsigned get_n_bits();
    return m_n_bits;
  endfunction

  function int unsigned get_n_bytes();
    return (m_n_bits - 1) / 8 + 1;
  endfunction

  function void add_field(m44_reg_field field);
    int offset = field.get_lsb_pos();
    if (m_locked) begin
      `m44_error("RegModel", "cannot add a field to a locked register")
      return;
    end
    foreach (m_fields[i]) begin
      m44_reg_field f = m_fields[i];
      if (offset < f.get_lsb_pos() + f.get_n_bits() && f.get_lsb_pos() < offset + field.get_n_bits())
        `m44_warning("RegModel", $sformatf("field %s overlaps field %s of %s", field.get_name(), f.get_name(), get_name()))
    end
    m_fields.push_back(field);
    m_fields.sort(f) with (f.get_lsb_pos());
  endfunction

  function void get_fields(ref m44_reg_field fields [$]);
    fields = m_fields;
  endfunction

  function m44_reg_field get_field_by_name(string name);
    foreach (m_fields[i])
      if (m_fields[i].get_name() == name) return m_fields[i];
    `m44_warning("RegModel", {"no field \"", name, "\" in register \"", get_name(), "\""})
    return null;
  endfunction

  function void lock_model();
    m_locked = 1;
  endfunction

  function void add_map(m44_reg_map map);
    m_maps[map] = 1;
  endfunction

  function bit is_in_map(m44_reg_map map);
    return m_maps.exists(map);
  endfunction

  function void set_backdoor(m44_reg_backdoor bkdr);
    m_backdoor = bkdr;
  endfunction

  function void reset(string kind = "HARD");
    foreach (m_fields[i]) m_fields[i].reset(kind);
  endfunction

  // The register's values, from its fields.
  function m44_reg_data_t get();
    get = '0;
    foreach (m_fields[i]) get |= m_fields[i].get() << m_fields[i].get_lsb_pos();
  endfunction

  function void set(m44_reg_data_t value);
    foreach (m_fields[i])
      m_fields[i].set((value >> m_fields[i].get_lsb_pos()) & ((m44_reg_data_t'(1) << m_fields[i].get_n_bits()) - 1));
  endfunction

  function m44_reg_data_t get_mirrored_value();
    get_mirrored_value = '0;
    foreach (m_fields[i]) get_mirrored_value |= m_fields[i].get_mirrored_value() << m_fields[i].get_lsb_pos();
  endfunction

  function m44_reg_data_t get_reset(string kind = "HARD");
    get_reset = '0;
    foreach (m_fields[i]) get_reset |= m_fields[i].get_reset(kind) << m_fields[i].get_lsb_pos();
  endfunction

  function bit needs_update();
    return get() != get_mirrored_value();
  endfunction

  function bit predict(m44_reg_data_t value, m44_access_e kind = M44_WRITE);
    foreach (m_fields[i])
      m_fields[i].do_predict(value >> m_fields[i].get_lsb_pos(), kind);
    return 1;
  endfunction

  extern virtual task write(output m44_status_e status, input m44_reg_data_t value, input m44_path_e path = M44_DEFAULT_PATH,
                            input m44_reg_map map = null, input m44_sequence_base parent = null);
  extern virtual task read(output m44_status_e status, output m44_reg_data_t value, input m44_path_e path = M44_DEFAULT_PATH,
                           input m44_reg_map map = null, input m44_sequence_base parent = null);
  extern virtual task mirror(output m44_status_e status, input m44_check_e check = M44_NO_CHECK,
                             input m44_path_e path = M44_DEFAULT_PATH, input m44_reg_map map = null);
  extern virtual task update(output m44_status_e status, input m44_path_e path = M44_DEFAULT_PATH,
                             input m44_reg_map map = null);
endclass
