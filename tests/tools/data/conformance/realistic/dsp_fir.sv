// DSP blocks: a systolic FIR filter with signed coefficients, a complex multiplier, a CIC
// decimator and a saturating adder tree over multi-dimensional packed arrays.
module rl_fir #(
  parameter int TAPS = 8,
  parameter int DW = 16,
  parameter int CW = 18,
  parameter logic signed [CW-1:0] COEF [TAPS] = '{-18'sd12, 18'sd40, -18'sd95, 18'sd301, 18'sd301, -18'sd95, 18'sd40, -18'sd12}
) (
  input  logic                 clk,
  input  logic                 ce,
  input  logic signed [DW-1:0] x,
  output logic signed [DW+CW+$clog2(TAPS)-1:0] y
);
  localparam int PW = DW + CW;
  localparam int AW = PW + $clog2(TAPS);

  logic signed [DW-1:0] xd [TAPS];
  logic signed [PW-1:0] prod [TAPS];
  logic signed [AW-1:0] acc [TAPS];

  always_ff @(posedge clk)
    if (ce) begin
      xd[0] <= x;
      for (int i = 1; i < TAPS; i++) xd[i] <= xd[i-1];
    end

  generate
    for (genvar t = 0; t < TAPS; t++) begin : g_tap
      always_ff @(posedge clk) if (ce) prod[t] <= xd[t] * COEF[t];
      if (t == 0) begin : g_first
        always_ff @(posedge clk) if (ce) acc[t] <= AW'(prod[t]);
      end else begin : g_rest
        always_ff @(posedge clk) if (ce) acc[t] <= acc[t-1] + prod[t];
      end
    end
  endgenerate

  assign y = acc[TAPS-1];
endmodule

module rl_cmult #(parameter int W = 12) (
  input  logic clk,
  input  logic signed [1:0][W-1:0] a,  // [1] real, [0] imaginary
  input  logic signed [1:0][W-1:0] b,
  output logic signed [1:0][2*W:0] p
);
  logic signed [W-1:0] ar, ai, br, bi;
  logic signed [2*W-1:0] rr, ii, ri, ir;
  assign {ar, ai} = a;
  assign {br, bi} = b;

  always_ff @(posedge clk) begin
    rr <= ar * br;
    ii <= ai * bi;
    ri <= ar * bi;
    ir <= ai * br;
    p[1] <= $signed({rr[2*W-1], rr}) - $signed({ii[2*W-1], ii});
    p[0] <= (2*W+1)'(ri) + (2*W+1)'(ir);
  end
endmodule

module rl_cic_decim #(parameter int N = 3, parameter int R = 8, parameter int IW = 12) (
  input  logic clk, rst,
  input  logic signed [IW-1:0] din,
  output logic signed [IW + N*$clog2(R) - 1:0] dout,
  output logic valid
);
  localparam int OW = IW + N * $clog2(R);
  logic signed [OW-1:0] integ [N+1];
  logic signed [OW-1:0] comb [N+1];
  logic signed [OW-1:0] dly [N];
  logic [$clog2(R)-1:0] phase;

  assign integ[0] = OW'(din);
  for (genvar s = 1; s <= N; s++) begin : g_int
    always_ff @(posedge clk)
      if (rst) integ[s] <= '0;
      else integ[s] <= integ[s] + integ[s-1];
  end

  always_ff @(posedge clk)
    if (rst) phase <= '0;
    else phase <= phase + 1'b1;

  assign comb[0] = integ[N];
  for (genvar s = 0; s < N; s++) begin : g_comb
    always_ff @(posedge clk)
      if (rst) begin
        dly[s] <= '0;
        comb[s+1] <= '0;
      end else if (phase == '0) begin
        dly[s] <= comb[s];
        comb[s+1] <= comb[s] - dly[s];
      end
  end

  always_ff @(posedge clk) begin
    valid <= !rst && phase == '0;
    dout <= comb[N];
  end
endmodule

module rl_adder_tree #(parameter int N = 8, parameter int W = 10, parameter bit SATURATE = 1) (
  input  logic [N-1:0][W-1:0] in,
  output logic signed [W+$clog2(N)-1:0] sum,
  output logic signed [W-1:0] sat
);
  localparam int LEVELS = $clog2(N);
  localparam int SW = W + LEVELS;
  // Level l holds N >> l partial sums.
  logic signed [LEVELS:0][N-1:0][SW-1:0] part;

  for (genvar i = 0; i < N; i++) begin : g_leaf
    assign part[0][i] = SW'($signed(in[i]));
  end
  for (genvar l = 1; l <= LEVELS; l++) begin : g_level
    for (genvar i = 0; i < (N >> l); i++) begin : g_node
      assign part[l][i] = part[l-1][2*i] + part[l-1][2*i+1];
    end
    for (genvar i = N >> l; i < N; i++) begin : g_pad
      assign part[l][i] = '0;
    end
  end
  assign sum = part[LEVELS][0];

  localparam logic signed [SW-1:0] MAXV = SW'({1'b0, {(W-1){1'b1}}});
  localparam logic signed [SW-1:0] MINV = -MAXV - 1;
  always_comb begin
    if (!SATURATE) sat = sum[W-1:0];
    else if (sum > MAXV) sat = MAXV[W-1:0];
    else if (sum < MINV) sat = MINV[W-1:0];
    else sat = sum[W-1:0];
  end

  logic [N*W-1:0] flat;
  assign flat = in;
  logic [W-1:0] lane3;
  assign lane3 = flat[3*W +: W];
  logic [W-1:0] top_lane;
  assign top_lane = flat[N*W-1 -: W];
endmodule

module rl_dsp_top (input logic clk, input logic signed [15:0] x, output logic signed [36:0] y,
                   input logic [7:0][9:0] lanes, output logic signed [12:0] total);
  rl_fir u_fir (.clk, .ce(1'b1), .x, .y);
  logic signed [9:0] s;
  rl_adder_tree #(8, 10, 1) u_tree (.in(lanes), .sum(total), .sat(s));
  logic signed [1:0][11:0] ca, cb;
  logic signed [1:0][24:0] cp;
  assign ca = {12'sd100, -12'sd50};
  assign cb = '{12'sd3, 12'sd4};
  rl_cmult #(.W(12)) u_cm (.clk, .a(ca), .b(cb), .p(cp));
endmodule
