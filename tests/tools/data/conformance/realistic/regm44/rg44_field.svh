// A field: a slice of a register with an access policy, a reset value and the desired and
// mirrored values the model keeps.
class rg44_field;
  local string m_name;
  local rg44_reg m_parent;
  local int unsigned m_lsb;
  local int unsigned m_size;
  local string m_access;
  local bit m_volatile;
  local rg44_data_t m_reset [string];
  local bit m_individually_accessible;
  protected rg44_data_t m_mirrored;
  protected rg44_data_t m_desired;
  rand rg44_data_t value;
  local static bit m_policies [string];
  local static bit m_policies_made = make_policies();

  constraint rg44_field_valid {
    if (`RG44_DATA_WIDTH > m_size) {
      value < (rg44_data_t'(1) << m_size);
    }
  }

  function new(string name = "");
    m_name = name;
  endfunction

  local static function bit make_policies();
    m_policies = '{"RO": 1, "RW": 1, "RC": 1, "RS": 1, "WRC": 1, "WRS": 1, "WC": 1, "WS": 1, "W1C": 1, "W1S": 1,
                   "W1T": 1, "W0C": 1, "W0S": 1, "W0T": 1, "WO": 1, "WOC": 1, "WOS": 1, "W1": 1, "WO1": 1};
    return 1;
  endfunction

  function string get_name();
    return m_name;
  endfunction

  function string get_full_name();
    return {m_parent.get_full_name(), ".", m_name};
  endfunction

  function void configure(rg44_reg parent, int unsigned size, int unsigned lsb_pos, string access,
                          bit volatile_, rg44_data_t reset, bit has_reset, bit is_rand,
                          bit individually_accessible);
    m_parent = parent;
    if (size == 0) begin
      `rg44_error("RegModel", {"field \"", m_name, "\" cannot have 0 bits"})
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

  function string set_access(string mode);
    set_access = m_access;
    m_access = mode.toupper();
    if (!m_policies.exists(m_access)) begin
      `rg44_error("RegModel", $sformatf("access policy '%s' of field '%s' is not defined", m_access, m_name))
      m_access = "RW";
    end
  endfunction

  function string get_access();
    return m_access;
  endfunction

  function int unsigned get_lsb_pos();
    return m_lsb;
  endfunction

  function int unsigned get_n_bits();
    return m_size;
  endfunction

  function bit is_volatile();
    return m_volatile;
  endfunction

  function void set_reset(rg44_data_t value, string kind = "HARD");
    m_reset[kind] = value & ((rg44_data_t'(1) << m_size) - 1);
  endfunction

  function bit has_reset(string kind = "HARD");
    return m_reset.exists(kind);
  endfunction

  function void reset(string kind = "HARD");
    if (!m_reset.exists(kind)) return;
    m_mirrored = m_reset[kind];
    m_desired = m_mirrored;
    value = m_mirrored;
  endfunction

  function rg44_data_t get();
    return m_desired;
  endfunction

  function rg44_data_t get_mirrored_value();
    return m_mirrored;
  endfunction

  function void set(rg44_data_t value);
    rg44_data_t mask = (rg44_data_t'(1) << m_size) - 1;
    case (m_access)
      "RO", "RC", "RS": m_desired = m_desired;
      "RW", "WRC", "WRS", "WO", "W1", "WO1": m_desired = value & mask;
      "WC", "WOC": m_desired = '0;
      "WS", "WOS": m_desired = mask;
      "W1C": m_desired &= ~value & mask;
      "W1S": m_desired |= value & mask;
      "W1T": m_desired ^= value & mask;
      "W0C": m_desired &= value & mask;
      "W0S": m_desired |= ~value & mask;
      "W0T": m_desired ^= ~value & mask;
      default: m_desired = value & mask;
    endcase
    this.value = m_desired;
  endfunction

  // Folds an observed access into the mirror as the policy says the hardware does.
  function void do_predict(rg44_data_t rw_value, rg44_predict_e kind = RG44_PREDICT_DIRECT);
    rg44_data_t field_val = rw_value & ((rg44_data_t'(1) << m_size) - 1);
    unique case (kind)
      RG44_PREDICT_WRITE: begin
        set(field_val);
        m_mirrored = m_desired;
      end
      RG44_PREDICT_READ: begin
        if (m_access inside {"RC", "WRC"}) field_val = '0;
        else if (m_access inside {"RS", "WRS"}) field_val = '1;
        m_mirrored = field_val;
        m_desired = field_val;
      end
      RG44_PREDICT_DIRECT: begin
        m_mirrored = field_val;
        m_desired = field_val;
      end
    endcase
    value = m_mirrored;
  endfunction

  function void post_randomize();
    m_desired = value;
  endfunction
endclass
