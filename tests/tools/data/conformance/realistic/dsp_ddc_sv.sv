// A digital down-converter datapath in SystemVerilog as SDR cores write it: an NCO whose
// quarter-wave sine table is computed at elaboration from $sin in a constant function into a
// localparam array, a complex mixer with signed products and convergent rounding by a
// function, a CIC decimator with register growth from $clog2, a symmetric FIR with a
// coefficient localparam array given by a pattern and pre-adders, saturation via a generic
// function over a type parameter's $bits, and arithmetic shifts of signed vectors.
package ddc_pkg;
    localparam int unsigned PHASE_W = 24;
    localparam int unsigned LUT_AW = 8;
    localparam int unsigned SAMPLE_W = 16;
    localparam real PI = 3.14159265358979323846;

    typedef logic signed [SAMPLE_W-1:0] sample_t;
    typedef struct packed { sample_t i; sample_t q; } iq_t;
    typedef sample_t lut_t [1 << LUT_AW];

    // One quarter of a sine period, scaled to the full signed range less one.
    function automatic lut_t make_quarter_sine();
        lut_t t;
        for (int k = 0; k < (1 << LUT_AW); k++)
            t[k] = sample_t'($rtoi($sin(PI / 2.0 * (real'(k) + 0.5) / real'(1 << LUT_AW)) * 32767.0));
        return t;
    endfunction

    // Rounds half to even when dropping SHIFT bits of a wide signed value.
    function automatic logic signed [47:0] round_even(logic signed [47:0] v, int unsigned shift);
        logic signed [47:0] half, mask, frac, q;
        if (shift == 0) return v;
        half = 48'sd1 <<< (shift - 1);
        mask = (48'sd1 <<< shift) - 1;
        frac = v & mask;
        q = v >>> shift;
        if (frac > half || (frac == half && q[0])) q += 1;
        return q;
    endfunction

    localparam sample_t FIR_COEF [8] = '{
        -16'sd112, -16'sd301, 16'sd190, 16'sd1184, 16'sd2790, 16'sd4611, 16'sd6063, 16'sd6640
    };
endpackage

module ddc_sat #(parameter type IN_T = logic signed [31:0], parameter type OUT_T = logic signed [15:0]) (
    input  IN_T  x,
    output OUT_T y,
    output logic clipped
);
    localparam int OW = $bits(OUT_T);
    localparam IN_T MAXV = IN_T'((64'sd1 <<< (OW - 1)) - 1);
    localparam IN_T MINV = -MAXV - 1;
    // The C way of writing the least integer: the literal itself overflows to it.
    localparam int INT32_MIN = -2147483648;
    initial assert (OW > 32 || $signed(MINV) >= INT32_MIN);
    always_comb begin
        clipped = 1'b1;
        if ($signed(x) > $signed(MAXV)) y = OUT_T'(MAXV);
        else if ($signed(x) < $signed(MINV)) y = OUT_T'(MINV);
        else begin
            y = OUT_T'(x);
            clipped = 1'b0;
        end
    end
endmodule

module ddc_nco import ddc_pkg::*; (
    input  logic               clk,
    input  logic               rst,
    input  logic [PHASE_W-1:0] fcw,
    output iq_t                lo
);
    localparam lut_t QSIN = make_quarter_sine();
    logic [PHASE_W-1:0] phase;
    logic [1:0]         quad_s, quad_c;
    logic [LUT_AW-1:0]  addr_s, addr_c;
    sample_t            s_mag, c_mag;

    always_ff @(posedge clk)
        if (rst) phase <= '0;
        else phase <= phase + fcw;

    // The top two phase bits pick the quadrant; cosine is sine a quarter turn later.
    always_comb begin
        quad_s = phase[PHASE_W-1 -: 2];
        quad_c = quad_s + 2'd1;
        addr_s = phase[PHASE_W-3 -: LUT_AW];
        addr_c = addr_s;
        if (quad_s[0]) addr_s = ~addr_s;
        if (quad_c[0]) addr_c = ~addr_c;
    end

    always_ff @(posedge clk) begin
        s_mag <= QSIN[addr_s];
        c_mag <= QSIN[addr_c];
        lo.i  <= quad_c[1] ? -c_mag : c_mag;
        lo.q  <= quad_s[1] ? -s_mag : s_mag;
    end
endmodule

module ddc_mixer import ddc_pkg::*; (
    input  logic    clk,
    input  sample_t x,
    input  iq_t     lo,
    output iq_t     y
);
    logic signed [2*SAMPLE_W-1:0] pi, pq;
    always_ff @(posedge clk) begin
        pi <= x * lo.i;
        pq <= -(x * lo.q);
        y.i <= sample_t'(round_even(48'(pi), SAMPLE_W - 1));
        y.q <= sample_t'(round_even(48'(pq), SAMPLE_W - 1));
    end
endmodule

module ddc_cic #(parameter int unsigned IW = 16, parameter int unsigned R = 16, parameter int unsigned M = 1,
                 parameter int unsigned NS = 4) (
    input  logic                 clk,
    input  logic                 rst,
    input  logic signed [IW-1:0] x,
    output logic signed [IW-1:0] y,
    output logic                 y_valid
);
    localparam int unsigned GROWTH = NS * $clog2(R * M);
    localparam int unsigned AW = IW + GROWTH;
    logic signed [AW-1:0] integ [NS];
    logic signed [AW-1:0] comb [NS+1];
    logic signed [AW-1:0] delay [NS][M];
    logic [$clog2(R)-1:0] cnt;
    logic                 strobe;

    always_ff @(posedge clk)
        if (rst) begin
            integ <= '{default: '0};
            cnt <= '0;
        end else begin
            integ[0] <= integ[0] + AW'(x);
            for (int s = 1; s < NS; s++) integ[s] <= integ[s] + integ[s-1];
            cnt <= cnt + 1'b1;
        end
    assign strobe = cnt == '0;

    always_comb comb[0] = integ[NS-1];
    for (genvar s = 0; s < NS; s++) begin : g_comb
        always_ff @(posedge clk)
            if (rst) delay[s] <= '{default: '0};
            else if (strobe) begin
                delay[s][0] <= comb[s];
                for (int d = 1; d < M; d++) delay[s][d] <= delay[s][d-1];
            end
        assign comb[s+1] = comb[s] - delay[s][M-1];
    end

    always_ff @(posedge clk) begin
        y_valid <= strobe && !rst;
        if (strobe) y <= IW'(comb[NS] >>> GROWTH);
    end
endmodule

module ddc_fir_sym import ddc_pkg::*; (
    input  logic    clk,
    input  logic    en,
    input  sample_t x,
    output sample_t y
);
    localparam int unsigned TAPS = 2 * $size(FIR_COEF);
    sample_t                  line [TAPS];
    logic signed [SAMPLE_W:0] pre  [TAPS/2];
    logic signed [47:0]       acc;

    always_ff @(posedge clk)
        if (en) begin
            line[0] <= x;
            for (int k = 1; k < TAPS; k++) line[k] <= line[k-1];
        end

    always_comb begin
        foreach (pre[k]) pre[k] = line[k] + line[TAPS-1-k];
        acc = '0;
        foreach (pre[k]) acc += pre[k] * FIR_COEF[k];
    end

    ddc_sat #(.IN_T(logic signed [47:0]), .OUT_T(sample_t)) u_sat (
        .x(round_even(acc, 15)), .y(y), .clipped()
    );
endmodule

module ddc_top import ddc_pkg::*; (
    input  logic               clk,
    input  logic               rst,
    input  logic [PHASE_W-1:0] tune,
    input  sample_t            adc,
    output iq_t                bb,
    output logic               bb_valid
);
    iq_t lo, mixed;
    sample_t cic_i, cic_q;
    logic vi, vq;

    ddc_nco u_nco (.clk, .rst, .fcw(tune), .lo);
    ddc_mixer u_mix (.clk, .x(adc), .lo, .y(mixed));
    ddc_cic #(.IW(SAMPLE_W), .R(8), .NS(3)) u_cic_i (.clk, .rst, .x(mixed.i), .y(cic_i), .y_valid(vi));
    ddc_cic #(.IW(SAMPLE_W), .R(8), .NS(3)) u_cic_q (.clk, .rst, .x(mixed.q), .y(cic_q), .y_valid(vq));
    ddc_fir_sym u_fir_i (.clk, .en(vi), .x(cic_i), .y(bb.i));
    ddc_fir_sym u_fir_q (.clk, .en(vq), .x(cic_q), .y(bb.q));
    always_ff @(posedge clk) bb_valid <= vi & vq;
endmodule
