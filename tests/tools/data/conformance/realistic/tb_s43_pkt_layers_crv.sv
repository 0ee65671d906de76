// Layered constrained-random packets: a base header class, derived packets overriding and
// extending constraints, a policy object pushed into the packet through a handle, inline
// constraints with local::, static constraint switches, randc ids, unique and weighted
// fields, a randsequence that builds a command script and a randcase choosing error kinds.
package s43_pkt_pkg;
  typedef enum bit [2:0] {P_DATA, P_CTRL, P_ACK, P_NAK, P_PING} ptype_e;
  typedef enum {ERR_NONE, ERR_CRC, ERR_LEN, ERR_SEQ} err_e;

  class s43_limits;
    int unsigned min_len = 1, max_len = 32;
    ptype_e allowed [$] = '{P_DATA, P_CTRL, P_ACK};
  endclass

  class s43_header;
    rand ptype_e ptype;
    randc bit [3:0] seq;
    rand bit [7:0] dst, src;
    s43_limits lim;
    static bit allow_broadcast = 0;
    constraint c_addr { dst != src; !allow_broadcast -> dst != 8'hFF; }
    constraint c_type { ptype inside {lim.allowed}; }
    function new(s43_limits lim = null);
      if (lim == null) this.lim = new;
      else this.lim = lim;
    endfunction
    virtual function int unsigned size();
      return 3;
    endfunction
  endclass

  class s43_packet extends s43_header;
    rand byte unsigned body [];
    rand bit [1:0] prio;
    rand err_e err;
    bit [15:0] crc;
    constraint c_len { body.size() inside {[lim.min_len:lim.max_len]}; }
    constraint c_ctrl { ptype == P_CTRL -> body.size() <= 4; ptype inside {P_ACK, P_NAK} -> body.size() == 0; }
    constraint c_prio { prio dist { 0 :/ 50, [1:2] :/ 40, 3 := 10 }; }
    constraint c_err { err == ERR_NONE; }
    constraint c_body_order { solve ptype before body; }
    static constraint c_even_body { body.size() % 2 == 0; }
    function new(s43_limits lim = null);
      super.new(lim);
    endfunction
    virtual function int unsigned size();
      return super.size() + body.size() + 2;
    endfunction
    function void post_randomize();
      crc = 16'hFFFF;
      foreach (body[i]) crc = {crc[14:0], 1'b0} ^ (crc[15] ? 16'h1021 : 16'h0) ^ body[i];
      if (err == ERR_CRC) crc = ~crc;
    endfunction
  endclass

  class s43_long_packet extends s43_packet;
    rand bit [7:0] tags [4];
    constraint c_len { body.size() inside {[16:lim.max_len]}; }
    constraint c_tags { unique {tags}; foreach (tags[i]) tags[i] != dst; }
    function new(s43_limits lim = null);
      super.new(lim);
    endfunction
  endclass

  class s43_faulty_packet extends s43_packet;
    constraint c_err { err != ERR_NONE; err dist { ERR_CRC := 2, ERR_LEN := 1, ERR_SEQ := 1 }; }
    function new(s43_limits lim = null);
      super.new(lim);
    endfunction
  endclass
endpackage

module tb_s43_pkt_layers_crv;
  import s43_pkt_pkg::*;
  s43_limits lim;
  s43_packet pkts [$];
  int unsigned counts [ptype_e];
  int unsigned bytes_sent, errors_made;
  string script [$];

  function automatic s43_packet make(int kind, int unsigned want_len);
    s43_packet p;
    s43_long_packet lp;
    s43_faulty_packet fp;
    case (kind)
      1: begin lp = new(lim); p = lp; end
      2: begin fp = new(lim); p = fp; end
      default: p = new(lim);
    endcase
    if (!p.randomize() with { want_len > 0 -> body.size() == local::want_len; })
      if (!p.randomize()) $error("cannot randomize kind %0d", kind);
    return p;
  endfunction

  task automatic build_script(int n);
    int left = n;
    randsequence (script_top)
      script_top : opening commands closing;
      opening : { script.push_back("open"); };
      commands : repeat (left) command;
      command : send := 5 | ping := 1 | wait_for := 2;
      send : { script.push_back($sformatf("send %0d", $urandom_range(1, 32))); };
      ping : { script.push_back("ping"); };
      wait_for : { script.push_back("wait"); } pause;
      pause : if (left > 2) long_pause else short_pause;
      long_pause : { script.push_back("pause"); };
      short_pause : { };
      closing : { script.push_back("close"); };
    endsequence
  endtask

  initial begin
    lim = new;
    lim.max_len = 48;
    s43_packet::c_even_body.constraint_mode(0);
    build_script(6);
    foreach (script[i]) begin
      string cmd = script[i];
      int unsigned len;
      if (cmd.substr(0, 3) == "send") begin
        len = cmd.substr(5, cmd.len() - 1).atoi();
        randcase
          8: pkts.push_back(make(0, len % lim.max_len));
          2: pkts.push_back(make(1, 0));
          1: begin
            pkts.push_back(make(2, 0));
            errors_made++;
          end
        endcase
      end else if (cmd == "ping") begin
        s43_header h = new(lim);
        s43_header::allow_broadcast = 1;
        if (h.randomize() with { ptype == P_CTRL; dst == 8'hFF; }) counts[h.ptype]++;
        s43_header::allow_broadcast = 0;
      end
    end
    foreach (pkts[i]) begin
      counts[pkts[i].ptype]++;
      bytes_sent += pkts[i].size();
      pkts[i].c_prio.constraint_mode(0);
      pkts[i].prio.rand_mode(0);
      void'(pkts[i].randomize(null));
    end
    foreach (counts[t]) $display("%-8s %0d", t.name(), counts[t]);
    $display("%0d packets, %0d bytes, %0d faulty", pkts.size(), bytes_sent, errors_made);
  end
endmodule
