// Sockets: an initiator socket binds to a target socket; a call forwards to the component
// that implements the transport, and back for the backward path. Passthrough sockets
// forward a hierarchy level.

virtual class m45_tlm_socket_base #(type T = m45_tlm_generic_payload, type P = m45_tlm_phase_e)
  extends m45_component;
  typedef m45_tlm_socket_base #(T, P) this_type;

  protected this_type m_peer;
  protected int unsigned m_fw_calls, m_bw_calls, m_b_calls;

  function new(string name, m45_component parent);
    super.new(name, parent);
  endfunction

  pure virtual function string kind();

  virtual function m45_tlm_sync_e nb_transport_fw(T t, ref P p, ref time delay_);
    return M45_TLM_COMPLETED;
  endfunction

  virtual function m45_tlm_sync_e nb_transport_bw(T t, ref P p, ref time delay_);
    return M45_TLM_COMPLETED;
  endfunction

  virtual task b_transport(T t, ref time delay_);
  endtask

  virtual function void connect(this_type provider);
    if (provider == null) begin
      `m45_error("M45_SOCKET_NULL", {get_full_name(), ": connect to null"})
      return;
    end
    if (kind() == provider.kind() && kind() != "passthrough") begin
      `m45_error("M45_SOCKET_KIND", $sformatf("%s: a %s socket cannot bind to a %s socket",
                                               get_full_name(), kind(), provider.kind()))
      return;
    end
    m_peer = provider;
    provider.m_peer = this;
  endfunction

  function string calls_image();
    return $sformatf("%s fw %0d bw %0d b %0d", get_full_name(), m_fw_calls, m_bw_calls, m_b_calls);
  endfunction
endclass

// The initiator: forward calls go to the bound target; the backward path to the implementer.
class m45_tlm_initiator_socket #(type IMP = int, type T = m45_tlm_generic_payload, type P = m45_tlm_phase_e)
  extends m45_tlm_socket_base #(T, P);
  local IMP m_imp;

  function new(string name, m45_component parent, IMP imp = null);
    super.new(name, parent);
    if (imp == null) $cast(m_imp, parent);
    else m_imp = imp;
  endfunction

  virtual function string kind();
    return "initiator";
  endfunction

  virtual function string get_type_name();
    return "m45_tlm_initiator_socket";
  endfunction

  virtual function m45_tlm_sync_e nb_transport_fw(T t, ref P p, ref time delay_);
    m_fw_calls++;
    if (m_peer == null) return M45_TLM_COMPLETED;
    return m_peer.nb_transport_fw(t, p, delay_);
  endfunction

  virtual function m45_tlm_sync_e nb_transport_bw(T t, ref P p, ref time delay_);
    m_bw_calls++;
    return m_imp.nb_transport_bw(t, p, delay_);
  endfunction

  virtual task b_transport(T t, ref time delay_);
    m_b_calls++;
    if (m_peer != null) m_peer.b_transport(t, delay_);
  endtask
endclass

// The target: forward calls go to the implementer, backward calls to the bound initiator.
class m45_tlm_target_socket #(type IMP = int, type T = m45_tlm_generic_payload, type P = m45_tlm_phase_e)
  extends m45_tlm_socket_base #(T, P);
  local IMP m_imp;

  function new(string name, m45_component parent, IMP imp = null);
    super.new(name, parent);
    if (imp == null) $cast(m_imp, parent);
    else m_imp = imp;
  endfunction

  virtual function string kind();
    return "target";
  endfunction

  virtual function string get_type_name();
    return "m45_tlm_target_socket";
  endfunction

  virtual function m45_tlm_sync_e nb_transport_fw(T t, ref P p, ref time delay_);
    m_fw_calls++;
    return m_imp.nb_transport_fw(t, p, delay_);
  endfunction

  virtual function m45_tlm_sync_e nb_transport_bw(T t, ref P p, ref time delay_);
    m_bw_calls++;
    if (m_peer == null) return M45_TLM_COMPLETED;
    return m_peer.nb_transport_bw(t, p, delay_);
  endfunction

  virtual task b_transport(T t, ref time delay_);
    m_b_calls++;
    m_imp.b_transport(t, delay_);
  endtask
endclass

// A passthrough socket of a hierarchy level: calls go on to the socket it is bound to.
class m45_tlm_passthrough_socket #(type T = m45_tlm_generic_payload, type P = m45_tlm_phase_e)
  extends m45_tlm_socket_base #(T, P);
  protected m45_tlm_socket_base #(T, P) m_down;

  function new(string name, m45_component parent);
    super.new(name, parent);
  endfunction

  virtual function string kind();
    return "passthrough";
  endfunction

  virtual function string get_type_name();
    return "m45_tlm_passthrough_socket";
  endfunction

  function void forward_to(m45_tlm_socket_base #(T, P) down);
    m_down = down;
  endfunction

  virtual function m45_tlm_sync_e nb_transport_fw(T t, ref P p, ref time delay_);
    m_fw_calls++;
    return m_down == null ? M45_TLM_COMPLETED : m_down.nb_transport_fw(t, p, delay_);
  endfunction

  virtual task b_transport(T t, ref time delay_);
    m_b_calls++;
    if (m_down != null) m_down.b_transport(t, delay_);
  endtask
endclass
