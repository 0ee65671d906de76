// A video colour-space converter and a gamma table in SystemVerilog fixed point: a 3x3
// matrix of real coefficients turned into signed Q-format constants by a function at
// elaboration, multiplier products in a generate array, rounding by a localparam built with
// **, saturation to an unsigned range through signed'() and unsigned'() casts, type(x)'()
// casts, widths derived from real parameters through $ceil, $ln and $clog2, and a lookup
// table filled by a constant function that uses $pow.
package fxq_video_pkg;
    localparam int unsigned PIX_W = 10;
    localparam int unsigned COEF_FRAC = 14;
    localparam int unsigned COEF_W = COEF_FRAC + 3;

    typedef logic [PIX_W-1:0] pix_t;
    typedef logic signed [COEF_W-1:0] coef_t;
    typedef struct packed { pix_t c0, c1, c2; } pixel_t;

    typedef real matrix_t [3][3];
    typedef coef_t coef_matrix_t [3][3];

    // Studio-range conversion, rows Y, Cb, Cr.
    localparam matrix_t BT709 = '{'{ 0.1826,  0.6142,  0.0620},
                                  '{-0.1006, -0.3386,  0.4392},
                                  '{ 0.4392, -0.3989, -0.0403}};
    localparam real OFFSETS [3] = '{64.0, 512.0, 512.0};

    function automatic coef_matrix_t quantise(matrix_t m);
        for (int r = 0; r < 3; r++)
            for (int c = 0; c < 3; c++)
                quantise[r][c] = coef_t'($rtoi(m[r][c] * real'(1 << COEF_FRAC) + (m[r][c] < 0.0 ? -0.5 : 0.5)));
    endfunction

    function automatic pix_t clamp(logic signed [PIX_W+COEF_W+2:0] v);
        if (v < 0) return '0;
        if (v > signed'({1'b0, {PIX_W{1'b1}}})) return '1;
        return pix_t'(unsigned'(v));
    endfunction
endpackage

module fxq_ycc_convert
    import fxq_video_pkg::*;
#(
    parameter matrix_t M = BT709,
    parameter bit      ROUND = 1'b1
) (
    input  logic   clk,
    input  logic   in_valid,
    input  pixel_t in_rgb,
    output logic   out_valid,
    output pixel_t out_ycc
);
    localparam coef_matrix_t C = quantise(M);
    localparam int unsigned PROD_W = PIX_W + COEF_W + 1;
    localparam int unsigned SUM_W = PROD_W + 2;
    localparam logic signed [SUM_W-1:0] HALF = ROUND ? SUM_W'(2 ** (COEF_FRAC - 1)) : '0;

    logic signed [PROD_W-1:0] prod [3][3];
    logic signed [SUM_W-1:0]  sum [3];
    pix_t in_c [3], res [3];
    logic [2:0] valid_q;

    assign in_c = '{in_rgb.c0, in_rgb.c1, in_rgb.c2};

    for (genvar r = 0; r < 3; r++) begin : g_row
        localparam logic signed [SUM_W-1:0] OFS = SUM_W'($rtoi(OFFSETS[r])) <<< COEF_FRAC;
        for (genvar c = 0; c < 3; c++) begin : g_col
            always_ff @(posedge clk)
                prod[r][c] <= $signed({1'b0, in_c[c]}) * C[r][c];
        end
        always_ff @(posedge clk)
            sum[r] <= SUM_W'(prod[r][0]) + SUM_W'(prod[r][1]) + SUM_W'(prod[r][2]) + OFS + HALF;
        assign res[r] = clamp(type(sum[r])'(sum[r] >>> COEF_FRAC));
    end

    always_ff @(posedge clk) begin
        valid_q <= {valid_q[1:0], in_valid};
        out_ycc <= '{c0: res[0], c1: res[1], c2: res[2]};
    end
    assign out_valid = valid_q[2];
endmodule

module fxq_gamma_lut #(
    parameter real GAMMA = 2.2,
    parameter int  IN_W = 10,
    parameter int  OUT_W = 8,
    parameter real DYN_RANGE_DB = 48.0
) (
    input  logic             clk,
    input  logic [IN_W-1:0]  in_code,
    output logic [OUT_W-1:0] out_code,
    output logic [$clog2($rtoi($ceil(DYN_RANGE_DB / (20.0 * $log10(2.0)))) + 1)-1:0] range_bits
);
    localparam int ENTRIES = 2 ** IN_W;
    localparam int RANGE_BITS = $rtoi($ceil(DYN_RANGE_DB / (20.0 * $log10(2.0))));
    localparam int STEPS = $clog2(RANGE_BITS + 1);
    localparam real OUT_MAX = real'((1 << OUT_W) - 1);

    typedef logic [OUT_W-1:0] table_t [ENTRIES];

    function automatic table_t build();
        for (int i = 0; i < ENTRIES; i++) begin
            real x = real'(i) / real'(ENTRIES - 1);
            build[i] = OUT_W'($rtoi($pow(x, 1.0 / GAMMA) * OUT_MAX + 0.5));
        end
    endfunction

    localparam table_t TABLE = build();

    always_ff @(posedge clk) out_code <= TABLE[in_code];
    assign range_bits = STEPS'(RANGE_BITS);

    // The natural logarithm gives the same width as the decimal one.
    localparam int RANGE_BITS_LN = $rtoi($ceil(DYN_RANGE_DB / 20.0 * $ln(10.0) / $ln(2.0)));
    initial assert (RANGE_BITS_LN == RANGE_BITS)
        else $warning("range widths differ: %0d against %0d", RANGE_BITS_LN, RANGE_BITS);
endmodule
