// The coverage subscriber: an embedded covergroup built with the limits of its instance and
// sampled with the payload; the report phase prints what was covered.

class m45_gp_cov_subscriber extends m45_component;
  int unsigned max_len;
  int unsigned samples;
  protected m45_tlm_command_e m_last_cmd;

  covergroup gp_cg(int max, string inst_name) with function sample(m45_tlm_generic_payload t, bit [3:0] lanes);
    option.per_instance = 1;
    option.name = inst_name;
    option.comment = "generic payload coverage";
    option.at_least = 2;
    type_option.merge_instances = 1;

    cp_cmd: coverpoint t.m_command {
      bins rd = {M45_TLM_READ};
      bins wr = {M45_TLM_WRITE};
      ignore_bins ign = {M45_TLM_IGNORE};
      bins rd_then_wr = (M45_TLM_READ => M45_TLM_WRITE);
      bins wr_burst = (M45_TLM_WRITE => M45_TLM_WRITE[*2:3]);
      bins rd_gap = (M45_TLM_READ => M45_TLM_WRITE[->1] => M45_TLM_READ);
    }
    cp_len: coverpoint t.m_length {
      bins single = {1};
      bins small_[2] = {[2:8]};
      bins big = {[9:max]};
      illegal_bins zero = {0};
      bins beyond = {[max+1:$]};
    }
    cp_addr: coverpoint t.m_address[11:0] {
      wildcard bins word_aligned = {12'b????_????_??00};
      wildcard bins odd = {12'b????_????_???1};
      bins page_edge[] = {12'hffc, 12'hff8, 12'h000};
      option.weight = 2;
    }
    cp_resp: coverpoint t.m_response_status {
      bins ok = {M45_TLM_OK_RESPONSE};
      bins errors[] = {[M45_TLM_BYTE_ENABLE_ERROR_RESPONSE : M45_TLM_GENERIC_ERROR_RESPONSE]};
      ignore_bins incomplete = {M45_TLM_INCOMPLETE_RESPONSE};
    }
    cp_lanes: coverpoint lanes {
      bins full = {4'hf};
      bins halves[] = {4'h3, 4'hc};
      wildcard bins single_lane = {4'b0001, 4'b0010, 4'b0100, 4'b1000};
      bins others = default;
    }
    x_cmd_len: cross cp_cmd, cp_len {
      ignore_bins no_big_reads = binsof(cp_cmd.rd) && binsof(cp_len.big);
      illegal_bins no_zero = binsof(cp_len) intersect {0};
      bins short_writes = binsof(cp_cmd) intersect {M45_TLM_WRITE} && binsof(cp_len.single);
    }
    x_cmd_resp: cross cp_cmd, cp_resp {
      ignore_bins reads_ok = !binsof(cp_resp.errors) && binsof(cp_cmd.rd);
    }
  endgroup

  // The phases seen through the non-blocking path.
  covergroup phase_cg with function sample(m45_tlm_phase_e p, m45_tlm_sync_e s);
    cp_phase: coverpoint p {
      bins handshake = (M45_BEGIN_REQ => M45_END_REQ => M45_BEGIN_RESP => M45_END_RESP);
      bins early_resp = (M45_BEGIN_REQ => M45_BEGIN_RESP);
      bins each[] = {[M45_BEGIN_REQ : M45_END_RESP]};
    }
    cp_sync: coverpoint s;
    cross cp_phase, cp_sync;
  endgroup

  function new(string name, m45_component parent, int max_len = 64);
    super.new(name, parent);
    this.max_len = max_len;
    gp_cg = new(max_len, {name, ".gp_cg"});
    phase_cg = new();
  endfunction

  virtual function string get_type_name();
    return "m45_gp_cov_subscriber";
  endfunction

  function void write(m45_tlm_generic_payload t);
    bit [3:0] lanes = 4'h0;
    foreach (t.m_byte_enable[i]) if (i < 4 && t.m_byte_enable[i] != 0) lanes[i] = 1'b1;
    samples++;
    m_last_cmd = t.m_command;
    gp_cg.sample(t, lanes);
  endfunction

  function void write_phase(m45_tlm_phase_e p, m45_tlm_sync_e s);
    phase_cg.sample(p, s);
  endfunction

  virtual function void report_phase();
    `m45_info("M45_COV", $sformatf("%s: %0d samples, gp %.2f%% (cmd %.1f%%, len %.1f%%), phases %.2f%%",
                                   get_full_name(), samples, gp_cg.get_inst_coverage(),
                                   gp_cg.cp_cmd.get_inst_coverage(), gp_cg.cp_len.get_inst_coverage(),
                                   phase_cg.get_coverage()), M45_V_LOW)
  endfunction
endclass
