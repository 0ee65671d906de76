// Names in the always kinds: always_comb over a function reading module variables, an
// always_ff with an asynchronous reset and an enable from a struct member, always_latch on
// an interface member, and an always with an event list of members and selects.
interface zr_ak_if;
  logic en;
  logic [3:0] d;
endinterface

module zr_ak_top (input logic clk, rst);
  typedef struct packed { logic en; logic [3:0] val; } ctl_t;
  ctl_t ctl;
  logic [3:0] q, comb, lat, ev;
  logic [3:0] base = 4'h2;
  zr_ak_if bus ();
  function automatic logic [3:0] shifted(logic [3:0] v);
    return v + base;
  endfunction
  always_comb comb = shifted(ctl.val);
  always_ff @(posedge clk or posedge rst)
    if (rst) q <= '0;
    else if (ctl.en) q <= comb;
  always_latch if (bus.en) lat <= bus.d;
  always @(ctl.val[1:0] or bus.d or posedge clk) ev = ctl.val ^ bus.d;
endmodule
