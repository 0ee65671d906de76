// A register: fields packed into a word, its place in the maps, and the backdoor path of its
// storage in the design.
class rg44_reg;
  local string m_name;
  local rg44_block m_parent;
  local int unsigned m_n_bits;
  local rg44_field m_fields [$];
  local string m_hdl_paths [$];
  local bit m_is_busy;
  local int unsigned m_has_cover;
  protected rg44_map m_maps [rg44_map];

  function new(string name = "", int unsigned n_bits = 32, int has_coverage = RG44_NO_COVERAGE);
    m_name = name;
    if (n_bits == 0) begin
      `rg44_error("RegModel", $sformatf("register \"%s\" cannot have 0 bits", name))
      n_bits = 1;
    end
    m_n_bits = n_bits;
    m_has_cover = has_coverage;
  endfunction

  function string get_name();
    return m_name;
  endfunction

  function string get_full_name();
    return m_parent == null ? m_name : {m_parent.get_full_name(), ".", m_name};
  endfunction

  function void configure(rg44_block blk_parent, string hdl_path = "");
    m_parent = blk_parent;
    m_parent.add_reg(this);
    if (hdl_path != "") add_hdl_path_slice(hdl_path, -1, -1);
  endfunction

  virtual function void build();
  endfunction

  function void add_field(rg44_field field);
    int unsigned offset = field.get_lsb_pos();
    foreach (m_fields[i])
      if (offset < m_fields[i].get_lsb_pos()) begin
        m_fields.insert(i, field);
        return;
      end
    m_fields.push_back(field);
  endfunction

  function void add_map(rg44_map map);
    m_maps[map] = map;
  endfunction

  function void add_hdl_path_slice(string name, int offset, int size);
    m_hdl_paths.push_back(offset < 0 ? name : $sformatf("%s[%0d:%0d]", name, offset + size - 1, offset));
  endfunction

  function string get_hdl_path();
    return m_hdl_paths.size() == 0 ? "" : {m_parent.get_hdl_root(), ".", m_hdl_paths[0]};
  endfunction

  function void get_fields(ref rg44_field fields [$]);
    foreach (m_fields[i]) fields.push_back(m_fields[i]);
  endfunction

  function int unsigned get_n_bits();
    return m_n_bits;
  endfunction

  function bit has_coverage(int unsigned models);
    return (m_has_cover & models) == models;
  endfunction

  function rg44_map get_default_map();
    foreach (m_maps[map]) return map;
    return null;
  endfunction

  virtual function void sample(rg44_data_t data, rg44_data_t byte_en, bit is_read, rg44_map map);
  endfunction

  virtual function void sample_values();
  endfunction

  function void reset(string kind = "HARD");
    foreach (m_fields[i]) m_fields[i].reset(kind);
  endfunction

  function rg44_data_t get();
    foreach (m_fields[i]) get |= m_fields[i].get() << m_fields[i].get_lsb_pos();
  endfunction

  function rg44_data_t get_mirrored_value();
    rg44_data_t value;
    foreach (m_fields[i]) value |= m_fields[i].get_mirrored_value() << m_fields[i].get_lsb_pos();
    return value;
  endfunction

  function void set(rg44_data_t value);
    foreach (m_fields[i]) m_fields[i].set(value >> m_fields[i].get_lsb_pos());
  endfunction

  function bit predict(rg44_data_t value, rg44_predict_e kind = RG44_PREDICT_DIRECT);
    if (m_is_busy && kind == RG44_PREDICT_DIRECT) return 0;
    foreach (m_fields[i]) m_fields[i].do_predict(value >> m_fields[i].get_lsb_pos(), kind);
    sample_values();
    return 1;
  endfunction

  task write(output rg44_status_e status, input rg44_data_t value, input rg44_door_e path = RG44_DEFAULT_DOOR,
             input rg44_map map = null);
    m_is_busy = 1;
    set(value);
    if (path == RG44_BACKDOOR) begin
      status = rg44_hdl_deposit(get_hdl_path(), value) ? RG44_IS_OK : RG44_NOT_OK;
      void'(predict(value, RG44_PREDICT_WRITE));
    end else begin
      if (map == null) map = get_default_map();
      map.do_bus_write(this, value, status);
    end
    m_is_busy = 0;
  endtask

  task read(output rg44_status_e status, output rg44_data_t value, input rg44_door_e path = RG44_DEFAULT_DOOR,
            input rg44_map map = null);
    m_is_busy = 1;
    if (path == RG44_BACKDOOR) begin
      rg44_logic_data_t raw;
      status = rg44_hdl_read(get_hdl_path(), raw) ? RG44_IS_OK : RG44_NOT_OK;
      if ($isunknown(raw)) status = RG44_HAS_X;
      value = rg44_data_t'(raw);
      void'(predict(value, RG44_PREDICT_READ));
    end else begin
      if (map == null) map = get_default_map();
      map.do_bus_read(this, value, status);
    end
    m_is_busy = 0;
  endtask

  task mirror(output rg44_status_e status, input bit check = 0, input rg44_door_e path = RG44_DEFAULT_DOOR);
    rg44_data_t expected = get_mirrored_value(), actual;
    read(status, actual, path);
    if (check && status == RG44_IS_OK && actual !== expected)
      `rg44_error("RegModel", $sformatf("register \"%s\": read 0x%0h, mirror 0x%0h", get_full_name(), actual,
                                         expected))
  endtask
endclass
