// Constrained-random configuration objects of an environment: random handles to sub-objects
// constrained through their members with null guards, arrays of random objects sized and summed
// by constraints, constraints calling functions, static and extern constraints and pure ones
// refined by subclasses, disable soft, in-line constraints limited to the names given in
// parentheses, this and local:: inside in-line constraints, randomisation state saved and
// restored through process handles and objects, and $urandom with seeds.
package crn_pkg;
  typedef enum bit [1:0] {CRN_LOW, CRN_MID, CRN_HIGH} crn_level_e;

  class crn_lane;
    rand bit [4:0] width;
    rand bit       enabled;
    randc crn_level_e level;
    constraint c_width { width inside {1, 2, 4, 8, 16}; soft width == 8; }
  endclass

  virtual class crn_cfg_base;
    rand int unsigned seed_offset;
    pure constraint c_profile;
    static constraint c_offset { seed_offset < 1000; }
  endclass

  class crn_env_cfg extends crn_cfg_base;
    rand crn_lane lanes [];
    rand crn_lane spare;
    rand int unsigned n_lanes;
    rand int unsigned total_width;
    rand bit use_spare;
    rand bit [7:0] weights [4];
    int unsigned max_total = 64;

    constraint c_count { n_lanes inside {[1:8]}; lanes.size() == n_lanes; }
    constraint c_total {
      total_width == lanes.sum() with (item.enabled ? int'(item.width) : 0);
      total_width <= max_total;
      total_width > 0;
    }
    constraint c_order { foreach (lanes[i]) if (i > 0) lanes[i].level >= lanes[i - 1].level; }
    constraint c_spare { if (spare != null) { use_spare -> spare.enabled; spare.width <= 4; } }
    constraint c_weights { weights.sum() with (int'(item)) == 100; foreach (weights[i]) weights[i] <= 60; }
    constraint c_profile { seed_offset % 2 == 0; }
    extern constraint c_balance;

    function int unsigned half(int unsigned v);
      return v / 2;
    endfunction
    constraint c_func { seed_offset >= half(n_lanes); }

    function new(int unsigned max_lanes = 8);
      lanes = new[max_lanes];
      foreach (lanes[i]) lanes[i] = new;
      spare = new;
    endfunction

    function void post_randomize();
      $display("%0d lanes, total %0d, spare %s", n_lanes, total_width, use_spare ? "on" : "off");
    endfunction
  endclass

  constraint crn_env_cfg::c_balance {
    solve n_lanes before total_width;
    weights[0] dist { [0:10] :/ 1, [11:60] :/ 3 };
  }

  class crn_wide_cfg extends crn_env_cfg;
    constraint c_profile { seed_offset % 4 == 0; }
    constraint c_wide { foreach (lanes[i]) { disable soft lanes[i].width; lanes[i].width == 16; } }
    function new();
      super.new(4);
      max_total = 128;
    endfunction
  endclass
endpackage

module crn_tb;
  import crn_pkg::*;
  crn_env_cfg cfg;
  crn_wide_cfg wide;

  class crn_holder;
    int unsigned limit = 3;
    crn_env_cfg cfg;
    function bit make();
      cfg = new;
      return cfg.randomize() with { n_lanes <= local::limit; this.max_total == 64; };
    endfunction
  endclass

  initial begin
    process p = process::self();
    string state;
    int unsigned limit = 2;
    int unsigned r1, r2;
    crn_holder h = new;
    p.srandom(42);
    state = p.get_randstate();
    r1 = $urandom;
    p.set_randstate(state);
    r2 = $urandom;
    if (r1 != r2) $error("random state not restored");
    r1 = $urandom(7);
    r2 = $urandom_range(10, 1);
    cfg = new;
    cfg.srandom(5);
    if (!cfg.randomize()) $error("cfg");
    if (!cfg.randomize() with (n_lanes) { n_lanes == limit; }) $error("limited names");
    cfg.spare = null;
    if (!cfg.randomize(n_lanes, total_width, use_spare)) $error("subset");
    cfg.lanes[0].width.rand_mode(0);
    if (cfg.lanes[0].width.rand_mode() == 0) $display("lane 0 width fixed at %0d", cfg.lanes[0].width);
    cfg.c_balance.constraint_mode(0);
    crn_env_cfg::c_offset.constraint_mode(0);
    if (!cfg.randomize() with { foreach (lanes[i]) lanes[i].enabled == (i % 2 == 0); }) $error("even lanes");
    wide = new;
    if (!wide.randomize()) $error("wide");
    if (!h.make()) $error("holder");
    state = cfg.get_randstate();
    cfg.set_randstate(state);
    $display("levels %p", cfg.lanes[0].level);
  end
endmodule
