// Register fields: a slice of a register with an access policy, a reset value, and the
// desired and mirrored values the model keeps.
class m44_reg_field extends m44_object;
  local m44_reg m_parent;
  local int unsigned m_lsb;
  local int unsigned m_size;
  local string m_access;
  local bit m_volatile;
  local m44_reg_data_t m_reset [string];
  local bit m_individually_accessible;
  protected m44_reg_data_t m_mirrored;
  protected m44_reg_data_t m_desired;
  rand m44_reg_data_t value;
  local static bit m_policy_names [string];
  local static bit m_policies_defined = m_predefine_policies();

  constraint m44_reg_field_valid {
    if (M44_REG_DATA_WIDTH > m_size) {
      value < (m44_reg_data_t'(1) << m_size);
    }
  }

  function new(string name = "m44_reg_field");
    super.new(name);
  endfunction

  `m44_object_utils_begin(m44_reg_field)
    `m44_field_int(m_lsb, `M44_PRINT | `M44_DEC)
    `m44_field_int(m_size, `M44_PRINT | `M44_DEC)
    `m44_field_string(m_access, `M44_PRINT | `M44_COMPARE)
    `m44_field_int(m_mirrored)
  `m44_object_utils_end

  local static function bit m_predefine_policies();
    m_policy_names = '{"RO": 1, "RW": 1, "RC": 1, "RS": 1, "WRC": 1, "WRS": 1, "WC": 1, "WS": 1, "W1C": 1,
                       "W1S": 1, "W1T": 1, "W0C": 1, "W0S": 1, "W0T": 1, "WO": 1, "WOC": 1, "WOS": 1, "W1": 1,
                       "WO1": 1};
    return 1;
  endfunction

  static function bit define_access(string name);
    string key = name.toupper();
    if (m_policy_names.exists(key)) return 0;
    m_policy_names[key] = 1;
    return 1;
  endfunction

  function void configure(m44_reg parent, int unsigned size, int unsigned lsb_pos, string access, bit volatile_,
                          m44_reg_data_t reset, bit has_reset, bit is_rand, bit individually_accessible);
    m_parent = parent;
    if (size == 0) begin
      `m44_error("RegModel", {"field \"", get_full_name(), "\" cannot have 0 bits"})
      size = 1;
    end
    m_size = size;
    m_lsb = lsb_pos;
    m_volatile = volatile_;
    m_individually_accessible = individually_accessible;
    void'(set_access(access));
    if (has_reset) set_reset(reset);
    if (!is_rand) value.rand_mode(0);
    parent.add_field(this);
  endfunction

  virtual function string get_full_name();
    return m_parent == null ? get_name() : {m_parent.get_full_name(), ".", get_name()};
  endfunction

  function m44_reg get_parent();
    return m_parent;
  endfunction

  function int unsigned get_lsb_pos();
    return m_lsb;
  endfunction

  function int unsigned get_n_bits();
    return m_size;
  endfunction

  function string get_access(m44_reg_map map = null);
    return m_access;
  endfunction

  function string set_access(string mode);
    set_access = m_access;
    m_access = mode.toupper();
    if (!m_policy_names.exists(m_access)) begin
      `m44_error("RegModel", {"access policy '", m_access, "' of field \"", get_full_name(), "\" is not defined"})
      m_access = "RW";
    end
  endfunction

  function bit is_volatile();
    return m_volatile;
  endfunction

  function void set_reset(m44_reg_data_t value, string kind = "HARD");
    m_reset[kind] = value & ((m44_reg_data_t'(1) << m_size) - 1);
  endfunction

  function m44_reg_data_t get_reset(string kind = "HARD");
    return m_reset.exists(kind) ? m_reset[kind] : m_desired;
  endfunction

  function bit has_reset(string kind = "HARD", bit delete = 0);
    if (!m_reset.exists(kind)) return 0;
    if (delete) m_reset.delete(kind);
    return 1;
  endfunction

  function void reset(string kind = "HARD");
    if (!m_reset.exists(kind)) return;
    m_mirrored = m_reset[kind];
    m_desired = m_mirrored;
    value = m_mirrored;
  endfunction

  function void set(m44_reg_data_t value);
    m44_reg_data_t mask = (m44_reg_data_t'(1) << m_size) - 1;
    case (m_access)
      "RO", "RC", "RS", "WC", "WS": m_desired = m_desired;
      "W1C": m_desired = m_desired & ~value;
      "W1S": m_desired = m_desired | value;
      "W1T": m_desired = m_desired ^ value;
      "W0C": m_desired = m_desired & value;
      "W0S": m_desired = m_desired | ~value & mask;
      "W0T": m_desired = m_desired ^ ~value & mask;
      default: m_desired = value;
    endcase
    this.value = m_desired;
  endfunction

  function m44_reg_data_t get();
    return m_desired;
  endfunction

  function m44_reg_data_t get_mirrored_value();
    return m_mirrored;
  endfunction

  // The mirror after a bus operation saw `rw_value` for the field.
  function void do_predict(m44_reg_data_t rw_value, m44_access_e kind);
    m44_reg_data_t mask = (m44_reg_data_t'(1) << m_size) - 1;
    rw_value &= mask;
    if (kind == M44_WRITE) begin
      unique case (m_access)
        "RO": ;
        "RW", "WO", "WRC", "WRS": m_mirrored = rw_value;
        "W1C": m_mirrored &= ~rw_value;
        "W1S": m_mirrored |= rw_value;
        "W1T": m_mirrored ^= rw_value;
        "WC", "WOC": m_mirrored = '0;
        "WS", "WOS": m_mirrored = mask;
        default: m_mirrored = rw_value;
      endcase
    end
    else begin
      priority case (m_access)
        "RC", "WRC": m_mirrored = '0;
        "RS", "WRS": m_mirrored = mask;
        "WO", "WOC", "WOS": ;
        default: m_mirrored = rw_value;
      endcase
    end
    m_desired = m_mirrored;
  endfunction

  virtual function void do_print(m44_field_ctx printer);
    printer.print_int("value", m_mirrored, m_size);
    printer.print_string("access", m_access);
  endfunction
endclass
