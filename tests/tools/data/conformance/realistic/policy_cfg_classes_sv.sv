// Configuration by policy classes: a small class per product variant holds localparams, a
// storage typedef and static functions; modules take the class as a type parameter, read its
// members through '::' in ports, localparams and loops, and hand it down another level. A
// derived policy overrides one constant of its base.
package pcc_policy_pkg;
  class base_policy;
    localparam int unsigned WIDTH   = 8;
    localparam int unsigned DEPTH   = 4;
    localparam bit          PARITY  = 1'b0;
    typedef logic [WIDTH-1:0] word_t;
    static function int unsigned latency();
      return 1;
    endfunction
    static function logic parity_of(input logic [WIDTH-1:0] w);
      return ^w;
    endfunction
  endclass

  class wide_policy;
    localparam int unsigned WIDTH   = 32;
    localparam int unsigned DEPTH   = 16;
    localparam bit          PARITY  = 1'b1;
    typedef logic [WIDTH-1:0] word_t;
    static function int unsigned latency();
      return 3;
    endfunction
    static function logic parity_of(input logic [WIDTH-1:0] w);
      return ~^w;
    endfunction
  endclass

  class deep_policy extends base_policy;
    localparam int unsigned DEPTH = 64;
  endclass
endpackage

module pcc_delay_line #(
  parameter type POLICY = pcc_policy_pkg::base_policy,
  localparam int unsigned W = POLICY::WIDTH,
  localparam type word_t = POLICY::word_t
) (
  input  logic  clk,
  input  logic  rst_n,
  input  word_t d,
  output word_t q,
  output logic  par
);
  localparam int unsigned STAGES = POLICY::DEPTH;
  localparam int unsigned LAT    = POLICY::latency();

  word_t line [STAGES];

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      for (int i = 0; i < STAGES; i++) line[i] <= '0;
    end else begin
      line[0] <= d;
      for (int i = 1; i < STAGES; i++) line[i] <= line[i-1];
    end
  end

  assign q = line[STAGES-1];

  if (POLICY::PARITY) begin : g_par
    assign par = POLICY::parity_of(q);
  end else begin : g_nopar
    assign par = 1'b0;
  end

  initial if (LAT > STAGES) $error("latency %0d beyond %0d stages", LAT, STAGES);
endmodule

module pcc_channel #(parameter type POLICY = pcc_policy_pkg::base_policy) (
  input  logic                    clk,
  input  logic                    rst_n,
  input  logic [POLICY::WIDTH-1:0] d,
  output logic [POLICY::WIDTH-1:0] q,
  output logic                    par,
  output int unsigned             depth
);
  pcc_delay_line #(.POLICY(POLICY)) u_line (.clk, .rst_n, .d, .q, .par);
  assign depth = POLICY::DEPTH;
endmodule

module pcc_top (
  input  logic        clk,
  input  logic        rst_n,
  input  logic [31:0] d,
  output logic [31:0] q_wide,
  output logic [7:0]  q_base,
  output logic [7:0]  q_deep,
  output logic [2:0]  par,
  output int unsigned depth_sum
);
  import pcc_policy_pkg::*;
  int unsigned dw, db, dd;

  pcc_channel #(.POLICY(wide_policy)) u_wide (.clk, .rst_n, .d, .q(q_wide), .par(par[0]), .depth(dw));
  pcc_channel                          u_base (.clk, .rst_n, .d(d[7:0]), .q(q_base), .par(par[1]), .depth(db));
  pcc_channel #(.POLICY(deep_policy))  u_deep (.clk, .rst_n, .d(d[15:8]), .q(q_deep), .par(par[2]), .depth(dd));

  assign depth_sum = dw + db + dd;
endmodule
