// Constrained-random packets: a random header struct, beats in a dynamic array, a fixed
// two-dimensional payload and gaps in a queue, with the rules every packet obeys.

class m46_packet extends m46_object;
  rand m46_header_s hdr;
  rand m46_beat_s beats[];
  rand bit [7:0] payload[4][8];
  rand int unsigned gaps[$];
  rand m46_dir_e dir;
  rand bit [3:0] lanes[4];
  rand bit [7:0] route[2][3];

  int unsigned max_len = 64;
  int unsigned n_randomized;
  protected bit m_trace;

  `m46_register(m46_packet)

  constraint c_len {
    beats.size() inside {[1:16]};
    hdr.length == beats.size() * 4;
  }
  constraint c_gaps {
    gaps.size() == beats.size();
    foreach (gaps[i]) gaps[i] < 8;
  }
  // Row 0 counts up; every later row differs from the row above in every column.
  constraint c_payload {
    foreach (payload[i, j]) {
      if (i == 0) payload[i][j] == j;
      else payload[i][j] != payload[i-1][j];
    }
  }
  constraint c_route {
    foreach (route[r, c]) route[r][c] inside {[1:8]};
    foreach (route[r]) unique {route[r]};
  }
  constraint c_lanes { unique {lanes}; }
  constraint c_dir;
  extern constraint c_prio;
  constraint c_kind {
    hdr.urgent -> hdr.prio >= 8;
    if (dir == M46_IDLE)
      beats.size() == 1;
    else if (dir == M46_READ)
      hdr.kind inside {[8'h10:8'h1f]};
    else
      hdr.kind inside {[8'h20:8'h2f]};
  }
  constraint c_limit { hdr.length <= limit_for(dir); }
  constraint c_strobe { foreach (beats[i]) beats[i].strobe != 0; }

  function new(string name = "m46_packet");
    super.new(name);
  endfunction

  function int unsigned limit_for(m46_dir_e d);
    return d == M46_WRITE ? max_len : max_len / 2;
  endfunction

  function void pre_randomize();
    if (m_trace) $display("%s: randomizing with max_len %0d", get_name(), max_len);
  endfunction

  function void post_randomize();
    n_randomized++;
    foreach (beats[i]) if (beats[i].strobe == 4'hf) beats[i].poison = 0;
  endfunction

  function void trace(bit on);
    m_trace = on;
  endfunction

  function int unsigned total_gap();
    return gaps.sum();
  endfunction

  virtual function string convert2string();
    return $sformatf("%s %s kind %h len %0d prio %0d beats %0d", super.convert2string(), dir.name(),
                     hdr.kind, hdr.length, hdr.prio, beats.size());
  endfunction

  protected virtual function void do_copy(m46_object rhs);
    m46_packet that;
    if (!$cast(that, rhs)) return;
    hdr = that.hdr;
    beats = that.beats;
    payload = that.payload;
    gaps = that.gaps;
    dir = that.dir;
    lanes = that.lanes;
    route = that.route;
  endfunction

  protected virtual function bit do_compare(m46_object rhs, inout string why);
    m46_packet that;
    if (!$cast(that, rhs)) begin
      why = "not a packet";
      return 0;
    end
    if (hdr != that.hdr) why = "header";
    else if (beats != that.beats) why = "beats";
    else if (dir != that.dir) why = "direction";
    return why == "";
  endfunction

  virtual function m46_object clone();
    m46_packet p = new(get_name());
    p.copy(this);
    return p;
  endfunction
endclass

constraint m46_packet::c_dir {
  dir dist {M46_READ := 4, M46_WRITE := 4, M46_IDLE :/ 1};
}

constraint m46_packet::c_prio {
  hdr.prio inside {[0:15]};
  solve dir before hdr.prio;
}
