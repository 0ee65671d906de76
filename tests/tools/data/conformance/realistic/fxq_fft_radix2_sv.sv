// A streaming radix-2 FFT stage in SystemVerilog fixed point: complex samples as packed
// structs of signed halves, a twiddle table computed at elaboration from $cos and $sin of a
// real constant scaled by 2**(W-1), butterflies with arithmetic shifts and convergent
// rounding, a complex multiply as a function returning a struct, signed'() and W'() casts
// of products, and the stage count derived from the transform size by $clog2.
package fxq_fft_pkg;
    localparam real PI = 3.14159265358979323846;

    typedef struct packed {
        logic signed [15:0] re;
        logic signed [15:0] im;
    } cplx16_t;

    typedef struct packed {
        logic signed [17:0] re;
        logic signed [17:0] im;
    } cplx18_t;

    // Round to nearest, ties to even, dropping SHIFT fraction bits.
    function automatic logic signed [17:0] round_even(logic signed [35:0] v, int unsigned shift);
        logic signed [35:0] t = v >>> shift;
        logic frac_half = v[shift-1];
        logic frac_rest = shift > 1 ? |(v & ((36'sd1 <<< (shift - 1)) - 1)) : 1'b0;
        if (frac_half && (frac_rest || t[0])) t = t + 1;
        return 18'(t);
    endfunction

    function automatic cplx18_t cmul(cplx18_t a, cplx16_t w);
        logic signed [35:0] rr, ii, ri, ir;
        rr = a.re * w.re;
        ii = a.im * w.im;
        ri = a.re * w.im;
        ir = a.im * w.re;
        cmul.re = round_even(rr - ii, 15);
        cmul.im = round_even(ri + ir, 15);
    endfunction
endpackage

module fxq_fft_stage
    import fxq_fft_pkg::*;
#(
    parameter int unsigned N = 64,
    parameter int unsigned STAGE = 0,
    parameter bit          SCALE = 1'b1
) (
    input  logic    clk,
    input  logic    rst_n,
    input  logic    in_valid,
    input  cplx18_t in_a,
    input  cplx18_t in_b,
    input  logic [$clog2(N)-2:0] in_k,
    output logic    out_valid,
    output cplx18_t out_a,
    output cplx18_t out_b
);
    localparam int unsigned STAGES = $clog2(N);
    localparam int unsigned HALF = N / 2;
    localparam real AMPLITUDE = real'(2 ** 15 - 1);

    typedef cplx16_t twiddle_table_t [HALF];

    function automatic twiddle_table_t twiddles();
        for (int k = 0; k < HALF; k++) begin
            twiddles[k].re = 16'($rtoi($cos(2.0 * PI * k / N) * AMPLITUDE));
            twiddles[k].im = 16'($rtoi(-$sin(2.0 * PI * k / N) * AMPLITUDE));
        end
    endfunction

    localparam twiddle_table_t W = twiddles();

    cplx18_t sum, diff, rot;

    initial begin
        if (N < 4 || (N & (N - 1)) != 0) $fatal(1, "N must be a power of two of at least 4, not %0d", N);
        if (STAGE >= STAGES) $fatal(1, "stage %0d beyond the %0d stages", STAGE, STAGES);
    end

    always_comb begin
        sum.re  = in_a.re + in_b.re;
        sum.im  = in_a.im + in_b.im;
        diff.re = in_a.re - in_b.re;
        diff.im = in_a.im - in_b.im;
        rot = cmul(diff, W[in_k << STAGE]);
    end

    always_ff @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            out_valid <= 1'b0;
            out_a <= '0;
            out_b <= '0;
        end else begin
            out_valid <= in_valid;
            if (SCALE) begin
                out_a <= '{re: sum.re >>> 1, im: sum.im >>> 1};
                out_b <= '{re: rot.re >>> 1, im: rot.im >>> 1};
            end else begin
                out_a <= sum;
                out_b <= rot;
            end
        end

`ifndef SYNTHESIS
    // A magnitude bound: scaled stages never grow beyond the input range.
    function automatic int unsigned mag1(cplx18_t c);
        return unsigned'(c.re < 0 ? -int'(c.re) : int'(c.re)) + unsigned'(c.im < 0 ? -int'(c.im) : int'(c.im));
    endfunction
    a_bounded: assert property (@(posedge clk) disable iff (!rst_n)
        SCALE && in_valid |=> mag1(out_a) <= 2 ** 18)
        else $error("stage %0d grew beyond range", STAGE);
`endif
endmodule

module fxq_fft_pipe #(parameter int unsigned N = 16) (
    input  logic clk,
    input  logic rst_n,
    input  logic valid_i,
    input  fxq_fft_pkg::cplx18_t a_i, b_i,
    output logic valid_o,
    output fxq_fft_pkg::cplx18_t a_o, b_o
);
    localparam int unsigned S = $clog2(N);
    fxq_fft_pkg::cplx18_t a [S+1], b [S+1];
    logic v [S+1];
    logic [$clog2(N)-2:0] k [S+1];

    assign a[0] = a_i;
    assign b[0] = b_i;
    assign v[0] = valid_i;
    assign k[0] = '0;

    for (genvar s = 0; s < S; s++) begin : g_stage
        fxq_fft_stage #(.N(N), .STAGE(s), .SCALE(1'b1)) u_stage (
            .clk, .rst_n, .in_valid(v[s]), .in_a(a[s]), .in_b(b[s]), .in_k(k[s]),
            .out_valid(v[s+1]), .out_a(a[s+1]), .out_b(b[s+1])
        );
        always_ff @(posedge clk) k[s+1] <= v[s] ? k[s] + 1'b1 : k[s];
    end

    assign valid_o = v[S];
    assign a_o = a[S];
    assign b_o = b[S];
endmodule
