// Parameterised classes used only as libraries of static functions in synthesisable code:
// widths and constants come from calls through a specialisation, in ports, localparams,
// generate conditions and always_comb bodies.
package scl_util_pkg;
  virtual class Math #(parameter int unsigned W = 32);
    static function automatic int unsigned clog2(input int unsigned n);
      int unsigned r = 0;
      while ((1 << r) < n) r++;
      return r;
    endfunction

    static function automatic logic [W-1:0] sat_add(input logic [W-1:0] a, input logic [W-1:0] b);
      logic [W:0] s = {1'b0, a} + {1'b0, b};
      return s[W] ? {W{1'b1}} : s[W-1:0];
    endfunction

    static function automatic logic [W-1:0] rotl(input logic [W-1:0] v, input int unsigned n);
      return (v << (n % W)) | (v >> ((W - (n % W)) % W));
    endfunction

    static function automatic int unsigned popcount(input logic [W-1:0] v);
      int unsigned c = 0;
      foreach (v[i]) c += v[i];
      return c;
    endfunction
  endclass

  virtual class Gray #(parameter int unsigned W = 4);
    typedef logic [W-1:0] word_t;
    static function automatic word_t encode(input word_t b);
      return b ^ (b >> 1);
    endfunction
    static function automatic word_t decode(input word_t g);
      word_t b;
      b[W-1] = g[W-1];
      for (int i = W - 2; i >= 0; i--) b[i] = b[i+1] ^ g[i];
      return b;
    endfunction
  endclass

  class Bits;
    static function automatic int max(input int a, input int b);
      return a > b ? a : b;
    endfunction
  endclass
endpackage

module scl_counter_bank #(
  parameter int unsigned N     = 6,
  parameter int unsigned LIMIT = 200,
  localparam int unsigned CW   = scl_util_pkg::Math#(32)::clog2(LIMIT + 1),
  localparam int unsigned IW   = scl_util_pkg::Math#(32)::clog2(N)
) (
  input  logic                clk,
  input  logic                rst_n,
  input  logic [N-1:0]        tick,
  input  logic [IW-1:0]       sel,
  output logic [CW-1:0]       value,
  output logic [CW-1:0]       value_gray,
  output logic [$clog2(N+1)-1:0] active
);
  typedef scl_util_pkg::Math#(CW) cmath;
  typedef scl_util_pkg::Gray#(CW) cgray;

  logic [CW-1:0] cnt [N];

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      for (int i = 0; i < N; i++) cnt[i] <= '0;
    end else begin
      for (int i = 0; i < N; i++)
        if (tick[i]) cnt[i] <= cmath::sat_add(cnt[i], CW'(1));
    end
  end

  always_comb begin
    value = cnt[sel];
    value_gray = cgray::encode(value);
    active = '0;
    for (int i = 0; i < N; i++) active += (cnt[i] != '0);
  end
endmodule

module scl_mixer #(
  parameter int unsigned W = 16,
  parameter int unsigned ROT = 5
) (
  input  logic [W-1:0] a,
  input  logic [W-1:0] b,
  output logic [W-1:0] mixed,
  output logic [scl_util_pkg::Math#(W)::clog2(W+1)-1:0] ones,
  output logic [W-1:0] back
);
  import scl_util_pkg::*;
  localparam int unsigned WIDEST = Bits::max(W, 8);

  if (Math#(W)::clog2(W) > 3) begin : g_wide
    assign mixed = Math#(W)::rotl(a, ROT) ^ b;
  end else begin : g_narrow
    assign mixed = a ^ b;
  end

  always_comb begin
    ones = Math#(W)::popcount(mixed);
    back = Gray#(W)::decode(Gray#(W)::encode(mixed));
  end

  initial if (WIDEST < W) $fatal(1, "width function broken");
endmodule

module scl_top (
  input  logic        clk,
  input  logic        rst_n,
  input  logic [5:0]  tick,
  input  logic [2:0]  sel,
  input  logic [15:0] x,
  input  logic [15:0] y,
  output logic [7:0]  cnt,
  output logic [7:0]  cnt_g,
  output logic [2:0]  act,
  output logic [15:0] mix,
  output logic [4:0]  ones,
  output logic [15:0] back
);
  scl_counter_bank #(.N(6), .LIMIT(200)) u_bank (
    .clk, .rst_n, .tick, .sel, .value(cnt), .value_gray(cnt_g), .active(act)
  );
  scl_mixer #(.W(16)) u_mix (.a(x), .b(y), .mixed(mix), .ones, .back);
endmodule
