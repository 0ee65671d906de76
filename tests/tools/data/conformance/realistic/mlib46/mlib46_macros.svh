// Macros of the mlib46 library: reports, registration with the type registry, the typed
// sequencer handle of a sequence, and callback dispatch. Included before the package and by
// every bench that uses the library; the names they use come from importing mlib46_pkg.
`ifndef MLIB46_MACROS_SVH
`define MLIB46_MACROS_SVH

`define MLIB46_RELEASE "mlib46 1.3"

// Reports carry the file and line of the call; the verbosity is tested before formatting.
`define m46_note(ID, MSG) \
  begin \
    if (m46_log::passes(M46_NOTE)) \
      m46_log::emit(M46_NOTE, ID, MSG, `__FILE__, `__LINE__); \
  end
`define m46_warn(ID, MSG) m46_log::emit(M46_WARN, ID, MSG, `__FILE__, `__LINE__);
`define m46_err(ID, MSG) m46_log::emit(M46_ERR, ID, MSG, `__FILE__, `__LINE__);

// Registration: a registry specialisation named type_id and the name queries of the type.
`define m46_register(T) \
  typedef m46_registry #(T, `"T`") type_id; \
  static function type_id get_type(); \
    return type_id::get(); \
  endfunction \
  virtual function string get_type_name(); \
    return `"T`"; \
  endfunction

// The same for a parameterised class, whose name is not a constant string.
`define m46_register_param(T) \
  typedef m46_registry #(T) type_id; \
  static function type_id get_type(); \
    return type_id::get(); \
  endfunction \
  virtual function string get_type_name(); \
    return $typename(T); \
  endfunction

// A typed handle to the sequencer a sequence runs on, set when the sequence starts.
`define m46_declare_p_seqr(SEQR) \
  SEQR p_seqr; \
  virtual function void bind_p_seqr(); \
    super.bind_p_seqr(); \
    if (m_seqr != null && !$cast(p_seqr, m_seqr)) \
      $fatal(1, "%s: sequencer %s is no %s", get_name(), m_seqr.get_name(), `"SEQR`"); \
  endfunction

// Calls METHOD on every enabled callback of type CB registered for OBJ (of type T).
`define m46_do_callbacks(T, CB, OBJ, METHOD) \
  begin \
    CB m46_cb_q[$]; \
    m46_callbacks #(T, CB)::get_all(OBJ, m46_cb_q); \
    foreach (m46_cb_q[m46_i]) \
      if (m46_cb_q[m46_i].is_enabled()) m46_cb_q[m46_i].METHOD; \
  end

// The same, stopping at the first callback that answers 1 from METHOD.
`define m46_do_callbacks_until(T, CB, OBJ, METHOD, DROPPED) \
  begin \
    CB m46_cb_q[$]; \
    DROPPED = 0; \
    m46_callbacks #(T, CB)::get_all(OBJ, m46_cb_q); \
    foreach (m46_cb_q[m46_i]) begin \
      if (m46_cb_q[m46_i].is_enabled() && m46_cb_q[m46_i].METHOD) begin \
        DROPPED = 1; \
        break; \
      end \
    end \
  end

`endif
