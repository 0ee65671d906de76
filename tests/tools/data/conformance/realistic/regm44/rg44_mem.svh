// A memory: a range of words in a map, read and written by offset, with a backdoor path to the
// array that stores it.
class rg44_mem;
  local string m_name;
  local rg44_block m_parent;
  local longint unsigned m_size;
  local int unsigned m_n_bits;
  local string m_access;
  local string m_hdl_path;
  local rg44_map m_map;

  function new(string name, longint unsigned size, int unsigned n_bits, string access = "RW",
               int has_coverage = RG44_NO_COVERAGE);
    m_name = name;
    m_size = size;
    m_n_bits = n_bits;
    m_access = access.toupper();
    if (!(m_access inside {"RW", "RO"})) begin
      `rg44_error("RegModel", {"memory \"", name, "\" may only be RW or RO, not ", m_access})
      m_access = "RW";
    end
  endfunction

  function void configure(rg44_block parent, string hdl_path = "");
    m_parent = parent;
    m_hdl_path = hdl_path;
    parent.add_mem(this);
  endfunction

  function void set_map(rg44_map map);
    m_map = map;
  endfunction

  function string get_name();
    return m_name;
  endfunction

  function longint unsigned get_size();
    return m_size;
  endfunction

  function int unsigned get_n_bits();
    return m_n_bits;
  endfunction

  function string get_access();
    return m_access;
  endfunction

  function string word_path(longint unsigned offset);
    return $sformatf("%s.%s[%0d]", m_parent.get_hdl_root(), m_hdl_path, offset);
  endfunction

  task write(output rg44_status_e status, input longint unsigned offset, input rg44_data_t value,
             input rg44_door_e path = RG44_DEFAULT_DOOR);
    if (offset >= m_size) begin
      `rg44_error("RegModel", $sformatf("offset 0x%0h past the end of memory \"%s\"", offset, m_name))
      status = RG44_NOT_OK;
      return;
    end
    if (path == RG44_BACKDOOR) status = rg44_hdl_deposit(word_path(offset), value) ? RG44_IS_OK : RG44_NOT_OK;
    else m_map.do_mem_access(this, RG44_WRITE, offset, value, status);
  endtask

  task read(output rg44_status_e status, input longint unsigned offset, output rg44_data_t value,
            input rg44_door_e path = RG44_DEFAULT_DOOR);
    rg44_logic_data_t raw;
    if (offset >= m_size) begin
      status = RG44_NOT_OK;
      value = '0;
      return;
    end
    if (path == RG44_BACKDOOR) begin
      status = rg44_hdl_read(word_path(offset), raw) ? RG44_IS_OK : RG44_NOT_OK;
      value = raw;
    end else m_map.do_mem_access(this, RG44_READ, offset, value, status);
  endtask

  // Writes a pattern through the front door and reads it back through the back door.
  task walk(output int unsigned errors, input rg44_data_t seed = 'h1);
    rg44_status_e status;
    rg44_data_t got;
    errors = 0;
    for (longint unsigned k = 0; k < m_size; k += (m_size > 64 ? m_size / 64 : 1)) begin
      rg44_data_t pattern = {seed[7:0], k[7:0]} & ((rg44_data_t'(1) << m_n_bits) - 1);
      write(status, k, pattern, RG44_FRONTDOOR);
      read(status, k, got, RG44_BACKDOOR);
      if (got != pattern) errors++;
    end
  endtask
endclass
