// Packet layers: subclasses that override constraints by name, add their own, and turn
// members or whole objects out of randomization.

class m46_short_packet extends m46_packet;
  `m46_register(m46_short_packet)

  // Replaces the base rule of the same name.
  constraint c_len {
    beats.size() inside {[1:2]};
    hdr.length == beats.size() * 4;
  }
  constraint c_no_gaps { foreach (gaps[i]) gaps[i] == 0; }

  function new(string name = "m46_short_packet");
    super.new(name);
  endfunction
endclass

class m46_error_packet extends m46_packet;
  rand bit [3:0] bad_beat;
  rand bit       corrupt_hdr;
  int unsigned n_poisoned;

  `m46_register(m46_error_packet)

  constraint c_bad {
    bad_beat < beats.size();
    foreach (beats[i]) beats[i].poison == (i == bad_beat);
    soft corrupt_hdr == 0;
  }

  function new(string name = "m46_error_packet");
    super.new(name);
  endfunction

  function void post_randomize();
    super.post_randomize();
    n_poisoned = 0;
    foreach (beats[i]) n_poisoned += beats[i].poison;
  endfunction
endclass

// A packet whose beats follow a given pattern of strobes, cycling.
class m46_pattern_packet extends m46_short_packet;
  bit [3:0] pattern[$] = '{4'h1, 4'h3, 4'hf};

  `m46_register(m46_pattern_packet)

  constraint c_strobe { foreach (beats[i]) beats[i].strobe == pattern[i % pattern.size()]; }

  function new(string name = "m46_pattern_packet");
    super.new(name);
  endfunction
endclass

// Builds packets of a type chosen by the registry and steers them with inline rules.
class m46_stim_gen;
  m46_dir_e dir = M46_WRITE;
  bit [3:0] min_prio = 2;
  int unsigned made;

  function m46_packet make(string name, string path = "gen");
    m46_packet p = m46_packet::type_id::create(name, path);
    // local:: names the generator's members; plain names the packet's.
    if (!p.randomize() with { dir == local::dir; hdr.prio >= local::min_prio; })
      `m46_err("STIM", {"cannot randomize ", name})
    made++;
    return p;
  endfunction

  // Keeps the header as it is and draws the rest.
  function void redraw_body(m46_packet p);
    p.hdr.rand_mode(0);
    p.c_len.constraint_mode(0);
    p.c_limit.constraint_mode(0);
    if (!p.randomize() with { beats.size() == p.hdr.length / 4; })
      `m46_err("STIM", "body redraw failed")
    p.hdr.rand_mode(1);
    p.c_len.constraint_mode(1);
    p.c_limit.constraint_mode(1);
  endfunction

  // Freezes every member and changes only the direction.
  function bit flip_dir(m46_packet p);
    p.rand_mode(0);
    p.dir.rand_mode(1);
    p.constraint_mode(0);
    flip_dir = p.randomize() with { dir != M46_IDLE; dir != local::dir; };
    p.rand_mode(1);
    p.constraint_mode(1);
  endfunction

  // Draws a value outside any object.
  function bit [7:0] pick_kind(m46_dir_e d);
    bit [7:0] k;
    if (!std::randomize(k) with { if (d == M46_READ) k[7:4] == 4'h1; else k[7:4] == 4'h2; k[0] == 0; })
      k = 8'h20;
    return k;
  endfunction

  function void pick_lanes(output bit [3:0] lanes[4]);
    bit [3:0] l[4];
    void'(std::randomize(l) with { unique {l}; foreach (l[i]) l[i] < 4'd8; });
    lanes = l;
  endfunction
endclass
