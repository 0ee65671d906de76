// A configurable pipeline whose per-stage settings are unpacked parameter arrays overridden
// from the top with assignment patterns, stage data held in multi-dimensional packed arrays
// selected in parts, unpacked array ports connected with patterns and concatenations of
// arrays, and nested generate loops whose first and last iterations take special blocks that
// the parent looks into.
package ppa_cfg_pkg;
  typedef enum logic [1:0] { OP_PASS, OP_ADD, OP_XOR, OP_ROT } op_e;
  localparam int unsigned MAX_STAGES = 8;
  typedef op_e op_list_t [MAX_STAGES];
  typedef int unsigned amount_list_t [MAX_STAGES];
endpackage

module ppa_stage #(
  parameter ppa_cfg_pkg::op_e OP = ppa_cfg_pkg::OP_PASS,
  parameter int unsigned AMOUNT = 0,
  parameter int unsigned LANES = 4
) (
  input  logic                   clk,
  input  logic [LANES-1:0][7:0]  d,
  output logic [LANES-1:0][7:0]  q
);
  import ppa_cfg_pkg::*;
  logic [LANES-1:0][7:0] r;

  always_comb begin
    for (int l = 0; l < LANES; l++) begin
      unique case (OP)
        OP_PASS: r[l] = d[l];
        OP_ADD:  r[l] = d[l] + 8'(AMOUNT);
        OP_XOR:  r[l] = d[l] ^ 8'(AMOUNT);
        OP_ROT:  r[l] = {d[l][6:0], d[l][7]};
      endcase
    end
  end

  always_ff @(posedge clk) q <= r;
endmodule

module ppa_pipeline #(
  parameter int unsigned STAGES = 3,
  parameter int unsigned LANES  = 4,
  parameter ppa_cfg_pkg::op_list_t OPS = '{default: ppa_cfg_pkg::OP_PASS},
  parameter ppa_cfg_pkg::amount_list_t AMOUNTS = '{default: 0},
  parameter logic [7:0] SEEDS [LANES] = '{default: 8'h00}
) (
  input  logic                  clk,
  input  logic [7:0]            in_lane  [LANES],
  output logic [7:0]            out_lane [LANES],
  output logic [LANES-1:0][7:0] tap_first,
  output logic [1:0][7:0]       tap_mid_pair
);
  // Stage data: [stage][lane][bit].
  logic [STAGES:0][LANES-1:0][7:0] sd;

  for (genvar l = 0; l < LANES; l++) begin : g_in
    assign sd[0][l] = in_lane[l] ^ SEEDS[l];
    assign out_lane[l] = sd[STAGES][l];
  end

  for (genvar s = 0; s < STAGES; s++) begin : g_stage
    if (s == 0) begin : g_first
      ppa_stage #(.OP(OPS[s]), .AMOUNT(AMOUNTS[s]), .LANES(LANES)) u_st (.clk, .d(sd[s]), .q(sd[s+1]));
      logic [LANES-1:0][7:0] seen;
      assign seen = sd[s+1];
    end else if (s == STAGES - 1) begin : g_last
      ppa_stage #(.OP(OPS[s]), .AMOUNT(AMOUNTS[s]), .LANES(LANES)) u_st (.clk, .d(sd[s]), .q(sd[s+1]));
    end else begin : g_mid
      ppa_stage #(.OP(OPS[s]), .AMOUNT(AMOUNTS[s] + s), .LANES(LANES)) u_st (.clk, .d(sd[s]), .q(sd[s+1]));
      for (genvar l = 0; l < LANES; l += 2) begin : g_pair
        wire [1:0][7:0] pair = sd[s+1][l+1:l];
      end
    end
  end

  assign tap_first    = g_stage[0].g_first.seen;
  assign tap_mid_pair = g_stage[1].g_mid.g_pair[0].pair;
endmodule

module ppa_top (
  input  logic       clk,
  input  logic [7:0] a, b, c, d,
  output logic [7:0] w, x, y, z,
  output logic [31:0] first,
  output logic [15:0] pair
);
  import ppa_cfg_pkg::*;
  logic [7:0] outs [4];
  logic [7:0] ins_lo [2], ins_hi [2];
  assign ins_lo = '{a, b};
  assign ins_hi = '{c, d};

  ppa_pipeline #(
    .STAGES (4),
    .LANES  (4),
    .OPS    ('{0: OP_ADD, 1: OP_XOR, 2: OP_ROT, 3: OP_ADD, default: OP_PASS}),
    .AMOUNTS('{0: 1, 1: 8'h5A, 3: 2, default: 0}),
    .SEEDS  ('{8'h11, 8'h22, 8'h33, 8'h44})
  ) u_pipe (
    .clk,
    .in_lane ({ins_lo, ins_hi}),
    .out_lane(outs),
    .tap_first(first),
    .tap_mid_pair(pair)
  );

  assign '{w, x, y, z} = outs;
endmodule
