// A fixed-point audio filter chain in SystemVerilog: Q-format coefficients given as real
// parameters and turned into integers by $rtoi with a rounding constant, signed vectors of
// parameter widths, arithmetic shifts, $signed and $unsigned casts, size casts W'(x) and
// signed'(...) casts, a saturation function generic in its widths through a parameterised
// class of static functions, rounding offsets computed with ** in localparams, and the
// cascade of sections built in a generate loop with per-section coefficient arrays.
package fxq_pkg;
    localparam int unsigned DW = 18;
    localparam int unsigned CW = 20;
    localparam int unsigned FRAC = 18;
    localparam int unsigned ACC_W = DW + CW + 3;

    typedef logic signed [DW-1:0] sample_t;
    typedef logic signed [CW-1:0] coef_t;
    typedef logic signed [ACC_W-1:0] acc_t;

    typedef struct packed {
        coef_t b0, b1, b2, a1, a2;
    } section_t;

    // Real coefficients to Q2.FRAC, rounded half away from zero.
    function automatic coef_t q(real c);
        real scaled = c * (2.0 ** FRAC);
        return coef_t'($rtoi(scaled < 0.0 ? scaled - 0.5 : scaled + 0.5));
    endfunction

    // Narrowing with saturation between signed widths.
    virtual class sat #(int unsigned IN_W = 32, int unsigned OUT_W = 16);
        static function logic signed [OUT_W-1:0] narrow(logic signed [IN_W-1:0] x);
            localparam logic signed [OUT_W-1:0] MAX = {1'b0, {(OUT_W-1){1'b1}}};
            localparam logic signed [OUT_W-1:0] MIN = {1'b1, {(OUT_W-1){1'b0}}};
            if (x > IN_W'(MAX)) return MAX;
            if (x < IN_W'(MIN)) return MIN;
            return OUT_W'(x);
        endfunction
    endclass
endpackage

module fxq_biquad
    import fxq_pkg::*;
#(
    parameter real B0 = 0.2929,
    parameter real B1 = 0.5858,
    parameter real B2 = 0.2929,
    parameter real A1 = 0.0,
    parameter real A2 = 0.1716,
    parameter bit  ROUND = 1'b1
) (
    input  logic    clk,
    input  logic    rst_n,
    input  logic    in_valid,
    input  sample_t x,
    output logic    out_valid,
    output sample_t y
);
    localparam coef_t C_B0 = q(B0), C_B1 = q(B1), C_B2 = q(B2), C_A1 = q(A1), C_A2 = q(A2);
    localparam acc_t RND = ROUND ? acc_t'(2 ** (FRAC - 1)) : '0;

    sample_t x1, x2, y1, y2;
    acc_t    acc;

    always_comb begin
        acc = RND;
        acc += acc_t'(x  * C_B0);
        acc += acc_t'(x1 * C_B1);
        acc += acc_t'(x2 * C_B2);
        acc -= acc_t'(y1 * C_A1);
        acc -= acc_t'(y2 * C_A2);
    end

    always_ff @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            {x1, x2, y1, y2} <= '0;
            out_valid <= 1'b0;
        end else begin
            out_valid <= in_valid;
            if (in_valid) begin
                x2 <= x1;
                x1 <= x;
                y2 <= y1;
                y1 <= sat#(ACC_W - FRAC, DW)::narrow(acc >>> FRAC);
            end
        end

    assign y = y1;
endmodule

module fxq_cascade
    import fxq_pkg::*;
#(
    parameter int unsigned SECTIONS = 3,
    parameter real GAIN = 0.75
) (
    input  logic    clk,
    input  logic    rst_n,
    input  logic    in_valid,
    input  sample_t x,
    output logic    out_valid,
    output sample_t y,
    output logic [$clog2(SECTIONS+1)-1:0] clipped_count
);
    localparam real B0S [3] = '{0.2066, 0.1311, 0.0976};
    localparam real A1S [3] = '{-0.3695, -0.5900, -0.7620};
    localparam real A2S [3] = '{0.1958, 0.1141, 0.1522};
    localparam coef_t GAIN_Q = q(GAIN);

    sample_t stage_x [SECTIONS+1];
    logic    stage_v [SECTIONS+1];
    logic [SECTIONS-1:0] clip;

    assign stage_x[0] = x;
    assign stage_v[0] = in_valid;

    for (genvar s = 0; s < SECTIONS; s++) begin : g_sec
        fxq_biquad #(
            .B0(B0S[s % 3]), .B1(2.0 * B0S[s % 3]), .B2(B0S[s % 3]),
            .A1(A1S[s % 3]), .A2(A2S[s % 3]), .ROUND(s != SECTIONS - 1)
        ) u_bq (
            .clk(clk), .rst_n(rst_n),
            .in_valid(stage_v[s]), .x(stage_x[s]),
            .out_valid(stage_v[s+1]), .y(stage_x[s+1])
        );
        assign clip[s] = stage_x[s+1] inside {{1'b0, {(DW-1){1'b1}}}, {1'b1, {(DW-1){1'b0}}}};
    end

    logic signed [DW+CW-1:0] scaled;
    assign scaled = stage_x[SECTIONS] * GAIN_Q;

    always_ff @(posedge clk) begin
        out_valid <= stage_v[SECTIONS];
        y <= sample_t'(scaled >>> FRAC);
        clipped_count <= $countones(clip);
    end
endmodule

module fxq_mix_matrix #(
    parameter int unsigned CH = 4,
    parameter int unsigned W = 16,
    parameter int unsigned GW = 12
) (
    input  logic                  clk,
    input  logic signed [W-1:0]   in  [CH],
    input  logic        [GW-1:0]  gain [CH][CH],
    output logic signed [W-1:0]   out [CH]
);
    localparam int unsigned PW = W + GW + 1;
    localparam int unsigned SW = PW + $clog2(CH);
    localparam logic signed [SW-1:0] HALF = SW'(1) <<< (GW - 1);

    logic signed [PW-1:0] prod [CH][CH];
    logic signed [SW-1:0] sum [CH];

    for (genvar o = 0; o < CH; o++) begin : g_out
        for (genvar i = 0; i < CH; i++) begin : g_in
            // Gains are unsigned: widen through $signed of a zero-extended value.
            always_ff @(posedge clk) prod[o][i] <= in[i] * $signed({1'b0, gain[o][i]});
        end
        always_comb begin
            sum[o] = HALF;
            for (int i = 0; i < CH; i++) sum[o] += SW'(prod[o][i]);
        end
        always_ff @(posedge clk) begin
            if (sum[o] >>> GW > signed'(SW'((2 ** (W - 1)) - 1))) out[o] <= {1'b0, {(W-1){1'b1}}};
            else if (sum[o] >>> GW < -signed'(SW'(2 ** (W - 1)))) out[o] <= {1'b1, {(W-1){1'b0}}};
            else out[o] <= W'(sum[o] >>> GW);
        end
    end

    // The unsigned view of the first channel, for a level meter.
    logic [W-1:0] level;
    assign level = $unsigned(out[0][W-1] ? -out[0] : out[0]);
endmodule
