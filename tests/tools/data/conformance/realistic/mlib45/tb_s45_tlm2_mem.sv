// A TLM-2 bench on the mlib45 library: an initiator issues generic payloads with extensions
// through blocking and non-blocking sockets to a memory target whose space is handed out by
// the allocation manager; a subscriber covers the payloads and phases.
`include "mlib45_macros.svh"

package s45_tlm_pkg;
  import mlib45_pkg::*;

  // An extension carrying the initiator's id and a security bit.
  class s45_secure_ext extends m45_tlm_extension #(s45_secure_ext);
    rand bit secure;
    rand bit [7:0] master_id;
    `m45_tlm_ext_utils(s45_secure_ext)
    function new(string name = "s45_secure_ext");
      super.new(name);
    endfunction
    virtual function void do_print(m45_printer printer);
      printer.print_field("secure", secure, 1, M45_BIN);
      printer.print_field("master_id", master_id, 8);
    endfunction
  endclass

  // An extension with the cycle the request was issued in.
  class s45_timing_ext extends m45_tlm_extension #(s45_timing_ext);
    longint unsigned issue_cycle;
    `m45_tlm_ext_utils(s45_timing_ext)
    function new(string name = "s45_timing_ext");
      super.new(name);
    endfunction
  endclass

  class s45_memory_target extends m45_component implements m45_tlm_b_if #(m45_tlm_gp);
    m45_tlm_target_socket #(s45_memory_target) tsock;
    m45_mam mam;
    m45_mam_region window;
    byte unsigned mem[m45_addr_t];
    time latency = 10ns;
    int unsigned secure_refusals;
    m45_tlm_phase_e pending_phase[m45_tlm_gp];

    function new(string name, m45_component parent);
      m45_mam_cfg cfg = new();
      super.new(name, parent);
      tsock = new("tsock", this);
      cfg.n_bytes = 1;
      cfg.start_offset = 'h1000;
      cfg.end_offset = 'h1_ffff;
      mam = new("mam", cfg);
    endfunction

    virtual function string get_type_name();
      return "s45_memory_target";
    endfunction

    virtual function void build_phase();
      window = mam.reserve_region('h1000, 256);
    endfunction

    protected function m45_tlm_response_e access(m45_tlm_gp t);
      s45_secure_ext sec;
      m45_addr_t a = t.get_address();
      if (!$cast(sec, t.get_extension(s45_secure_ext::ID())) || sec == null) sec = null;
      if (sec != null && !sec.secure && window.overlaps(a, a + t.get_data_length() - 1)) begin
        secure_refusals++;
        return M45_TLM_ADDRESS_ERROR_RESPONSE;
      end
      if (t.is_write())
        foreach (t.m_data[i]) begin
          if (i < t.m_byte_enable.size() && t.m_byte_enable[i] == 8'h00) continue;
          mem[a + i] = t.m_data[i];
        end
      else if (t.is_read())
        foreach (t.m_data[i]) t.m_data[i] = mem.exists(a + i) ? mem[a + i] : 8'hff;
      else return M45_TLM_COMMAND_ERROR_RESPONSE;
      return M45_TLM_OK_RESPONSE;
    endfunction

    virtual task b_transport(m45_tlm_gp t, ref time delay_);
      #(delay_);
      delay_ = 0;
      t.set_response_status(access(t));
      #(latency);
    endtask

    // The approximately timed path: a request is accepted at once, answered later.
    function m45_tlm_sync_e nb_transport_fw(m45_tlm_gp t, ref m45_tlm_phase_e p, ref time delay_);
      case (p)
        M45_BEGIN_REQ: begin
          pending_phase[t] = M45_END_REQ;
          p = M45_END_REQ;
          delay_ += latency;
          fork
            respond(t);
          join_none
          return M45_TLM_UPDATED;
        end
        M45_END_RESP: begin
          pending_phase.delete(t);
          return M45_TLM_COMPLETED;
        end
        default: begin
          `m45_error("S45_PHASE", $sformatf("unexpected phase %s", p.name()))
          return M45_TLM_COMPLETED;
        end
      endcase
    endfunction

    function m45_tlm_sync_e nb_transport_bw(m45_tlm_gp t, ref m45_tlm_phase_e p, ref time delay_);
      return M45_TLM_COMPLETED;
    endfunction

    protected task respond(m45_tlm_gp t);
      m45_tlm_phase_e p = M45_BEGIN_RESP;
      time d = 0;
      #(latency * 2);
      t.set_response_status(access(t));
      pending_phase[t] = M45_BEGIN_RESP;
      void'(tsock.nb_transport_bw(t, p, d));
    endtask
  endclass

  class s45_initiator extends m45_component;
    m45_tlm_initiator_socket #(s45_initiator) isock;
    m45_gp_cov_subscriber cov;
    int unsigned n_transactions = 20;
    int unsigned responses, errors;
    event resp_ev;
    s45_secure_ext sec_proto = new();

    function new(string name, m45_component parent);
      super.new(name, parent);
      isock = new("isock", this);
      cov = new("cov", this, 32);
    endfunction

    virtual function string get_type_name();
      return "s45_initiator";
    endfunction

    function m45_tlm_sync_e nb_transport_bw(m45_tlm_gp t, ref m45_tlm_phase_e p, ref time delay_);
      cov.write_phase(p, M45_TLM_COMPLETED);
      if (p == M45_BEGIN_RESP) begin
        responses++;
        if (t.is_response_error()) errors++;
        cov.write(t);
        p = M45_END_RESP;
        -> resp_ev;
        return M45_TLM_COMPLETED;
      end
      return M45_TLM_ACCEPTED;
    endfunction

    protected function m45_tlm_gp make_gp(int unsigned n);
      m45_tlm_gp t = new($sformatf("gp%0d", n));
      s45_secure_ext sec = new();
      s45_timing_ext tim = new();
      if (!t.randomize() with {
            m_command != M45_TLM_IGNORE;
            m_address inside {['h1000 : 'h1fff]};
            m_length <= 32;
          })
        `m45_error("S45_RAND", "payload randomization failed")
      if (!sec.randomize() with { secure dist {1 := 3, 0 := 1}; })
        `m45_error("S45_RAND", "extension randomization failed")
      tim.issue_cycle = $time / 10ns;
      void'(t.set_extension(sec));
      void'(t.set_extension(tim));
      return t;
    endfunction

    virtual task run_phase(m45_objection phase_done);
      phase_done.raise_objection(this, "traffic");
      for (int unsigned n = 0; n < n_transactions; n++) begin
        m45_tlm_gp t = make_gp(n);
        time delay_ = 5ns;
        if (n % 2 == 0) begin
          isock.b_transport(t, delay_);
          cov.write(t);
          if (t.is_response_error()) errors++;
        end else begin
          m45_tlm_phase_e p = M45_BEGIN_REQ;
          m45_tlm_sync_e s = isock.nb_transport_fw(t, p, delay_);
          cov.write_phase(p, s);
          if (s == M45_TLM_UPDATED) @resp_ev;
          p = M45_END_RESP;
          void'(isock.nb_transport_fw(t, p, delay_));
        end
      end
      phase_done.drop_objection(this, "traffic");
    endtask

    virtual function void report_phase();
      `m45_info("S45_INIT", $sformatf("%0d transactions, %0d responses, %0d errors; %s", n_transactions,
                                      responses, errors, isock.calls_image()), M45_V_LOW)
    endfunction
  endclass

  class s45_tlm_env extends m45_component;
    s45_initiator init;
    s45_memory_target target;
    m45_tlm_passthrough_socket #() through;

    function new(string name, m45_component parent);
      super.new(name, parent);
    endfunction

    virtual function string get_type_name();
      return "s45_tlm_env";
    endfunction

    virtual function void build_phase();
      init = new("init", this);
      target = new("target", this);
      through = new("through", this);
    endfunction

    virtual function void connect_phase();
      init.isock.connect(target.tsock);
      through.forward_to(target.tsock);
    endfunction
  endclass
endpackage

module tb_s45_tlm2_mem;
  import mlib45_pkg::*;
  import s45_tlm_pkg::*;

  s45_tlm_env env;

  initial begin
    m45_tlm_gp probe = new("probe");
    s45_secure_ext ext = new();
    m45_tlm_extension_base got;
    byte unsigned stream[$];
    ext.secure = 1;
    void'(probe.set_extension(ext));
    got = probe.get_extension(s45_secure_ext::ID());
    if (got != ext) $error("extension lookup by type handle failed");
    if (probe.get_extension(s45_timing_ext::ID()) != null) $error("an absent extension was found");
    probe.to_stream(stream);
    probe.from_stream(stream);
    env = new("env", m45_root::get());
    m45_root::get().timeout = 100us;
    m45_run_test(env);
  end
endmodule
