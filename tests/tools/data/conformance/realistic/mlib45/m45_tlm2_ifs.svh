// The transport interfaces: blocking transport takes the delay by reference; the forward and
// backward non-blocking calls take the phase and the delay by reference and answer how far
// the transaction got.

virtual class m45_tlm_if #(type T = m45_tlm_generic_payload, type P = m45_tlm_phase_e);
  virtual function m45_tlm_sync_e nb_transport_fw(T t, ref P p, input time delay_ = 0ns);
    `m45_error("M45_TLM2_NOIMP", "nb_transport_fw has no implementation")
    return M45_TLM_COMPLETED;
  endfunction

  virtual function m45_tlm_sync_e nb_transport_bw(T t, ref P p, input time delay_ = 0ns);
    `m45_error("M45_TLM2_NOIMP", "nb_transport_bw has no implementation")
    return M45_TLM_COMPLETED;
  endfunction

  virtual task b_transport(T t, ref time delay_);
    `m45_error("M45_TLM2_NOIMP", "b_transport has no implementation")
  endtask
endclass

// The delay is passed by reference as a time; a realtime variant keeps the fraction.
interface class m45_tlm_b_if #(type T = m45_tlm_generic_payload);
  pure virtual task b_transport(T t, ref time delay_);
endclass

interface class m45_tlm_nb_fw_if #(type T = m45_tlm_generic_payload, type P = m45_tlm_phase_e);
  pure virtual function m45_tlm_sync_e nb_transport_fw(T t, ref P p, ref time delay_);
endclass

interface class m45_tlm_nb_bw_if #(type T = m45_tlm_generic_payload, type P = m45_tlm_phase_e);
  pure virtual function m45_tlm_sync_e nb_transport_bw(T t, ref P p, ref time delay_);
endclass

interface class m45_tlm_fw_bw_if #(type T = m45_tlm_generic_payload, type P = m45_tlm_phase_e)
  extends m45_tlm_nb_fw_if #(T, P), m45_tlm_nb_bw_if #(T, P);
endclass

// A time annotation split into cycles of a period, for the approximately timed style.
class m45_tlm_time;
  static time resolution = 1ps;
  protected realtime m_res;
  protected realtime m_time;

  function new(realtime res = 0);
    m_res = res == 0 ? resolution : res;
  endfunction

  function void incr(realtime t, time scaled);
    m_time += t * (scaled / m_res);
  endfunction

  function realtime get_realtime(time scaled);
    return m_time * m_res / scaled;
  endfunction

  function void reset();
    m_time = 0;
  endfunction
endclass
