// A weight-stationary systolic matrix multiplier: the element type and accumulator type are
// type parameters whose defaults come from a package, tiles are 2-D packed arrays, the array
// of processing elements is a nest of genvar loops with edge cases chosen by generate if, a
// skew buffer delays row i by i cycles, and a let gives the saturating narrowing of results.
package mm_pkg;
    typedef logic signed [7:0]  elem_t;
    typedef logic signed [23:0] acc_t;
    localparam int unsigned DIM = 4;
endpackage

module mm_pe #(
    parameter type elem_t = mm_pkg::elem_t,
    parameter type acc_t  = mm_pkg::acc_t
) (
    input  logic  clk,
    input  logic  load_w,
    input  elem_t w_in,
    input  elem_t a_in,
    input  acc_t  psum_in,
    output elem_t a_out,
    output acc_t  psum_out,
    output elem_t w_out
);
    elem_t weight;

    always_ff @(posedge clk) begin
        if (load_w) weight <= w_in;
        a_out    <= a_in;
        psum_out <= psum_in + acc_t'(a_in) * acc_t'(weight);
    end

    // Weights shift down the column while loading.
    assign w_out = weight;
endmodule

module mm_skew #(
    parameter int  N      = 4,
    parameter type elem_t = mm_pkg::elem_t
) (
    input  logic              clk,
    input  elem_t [N-1:0]     in,
    output elem_t [N-1:0]     out
);
    for (genvar i = 0; i < N; i++) begin : g_row
        if (i == 0) begin : g_direct
            assign out[i] = in[i];
        end else begin : g_delay
            elem_t [i-1:0] pipe;
            always_ff @(posedge clk) begin
                pipe[0] <= in[i];
                for (int k = 1; k < i; k++) pipe[k] <= pipe[k-1];
            end
            assign out[i] = pipe[i-1];
        end
    end
endmodule

module mm_array
    import mm_pkg::*;
#(
    parameter int  N       = DIM,
    parameter int  OUT_W   = 16,
    parameter type elem_t  = mm_pkg::elem_t,
    parameter type acc_t   = mm_pkg::acc_t
) (
    input  logic                         clk,
    input  logic                         load_w,
    input  elem_t [N-1:0]                w_row,     // one row of weights per load cycle
    input  elem_t [N-1:0]                a_col,     // one activation per row per cycle
    output logic  [N-1:0][OUT_W-1:0]     c_row
);
    localparam acc_t MAX_OUT = (acc_t'(1) <<< (OUT_W - 1)) - 1;
    localparam acc_t MIN_OUT = -(acc_t'(1) <<< (OUT_W - 1));

    let sat(x) = (x > MAX_OUT) ? MAX_OUT[OUT_W-1:0] : (x < MIN_OUT) ? MIN_OUT[OUT_W-1:0] : x[OUT_W-1:0];

    elem_t [N-1:0]      a_skewed;
    elem_t [N:0][N-1:0] a_h;   // [column][row]
    acc_t  [N:0][N-1:0] psum;  // [row][column]
    elem_t [N:0][N-1:0] w_v;   // [row][column]

    mm_skew #(.N(N), .elem_t(elem_t)) u_skew (.clk, .in(a_col), .out(a_skewed));

    assign a_h[0] = a_skewed;
    assign psum[0] = '0;
    assign w_v[0]  = w_row;

    for (genvar r = 0; r < N; r++) begin : g_r
        for (genvar c = 0; c < N; c++) begin : g_c
            mm_pe #(.elem_t(elem_t), .acc_t(acc_t)) u_pe (
                .clk,
                .load_w,
                .w_in    (w_v[r][c]),
                .a_in    (a_h[c][r]),
                .psum_in (psum[r][c]),
                .a_out   (a_h[c+1][r]),
                .psum_out(psum[r+1][c]),
                .w_out   (w_v[r+1][c])
            );
        end
    end

    for (genvar c = 0; c < N; c++) begin : g_out
        assign c_row[c] = sat(psum[N][c]);
    end

`ifndef SYNTHESIS
    initial begin
        assert ($bits(acc_t) >= 2 * $bits(elem_t) + $clog2(N))
            else $fatal(1, "accumulator of %0d bits is too narrow", $bits(acc_t));
    end
`endif
endmodule

module mm_top (
    input  logic                  clk,
    input  logic                  load_w,
    input  logic [3:0][7:0]       w_row,
    input  logic [3:0][7:0]       a_col,
    output logic [3:0][15:0]      c8,
    output logic [1:0][11:0]      c_small
);
    mm_array u_full (.clk, .load_w, .w_row, .a_col, .c_row(c8));

    // A two-by-two array of 6-bit elements with a narrower accumulator.
    mm_array #(
        .N     (2),
        .OUT_W (12),
        .elem_t(logic signed [5:0]),
        .acc_t (logic signed [13:0])
    ) u_small (
        .clk, .load_w,
        .w_row({w_row[1][5:0], w_row[0][5:0]}),
        .a_col({a_col[1][5:0], a_col[0][5:0]}),
        .c_row(c_small)
    );
endmodule
