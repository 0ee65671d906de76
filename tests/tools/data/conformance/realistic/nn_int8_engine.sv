// An int8 inference engine slice: a dot-product unit over packed vectors of signed bytes
// with an adder tree built by a recursive module, requantisation by a fixed-point multiplier
// and rounding shift taken from a per-channel parameter table, ReLU and clamping through a
// let, a 2x2 max-pool over a line buffer, and a weight buffer loaded through a byte-wide port.
package nni_pkg;
    localparam int unsigned LANES = 16;

    typedef logic signed [7:0]  s8_t;
    typedef logic signed [31:0] s32_t;
    typedef s8_t [LANES-1:0]    vec_t;

    typedef struct packed {
        logic signed [31:0] multiplier;   // Q0.31
        logic        [5:0]  shift;
        logic signed [7:0]  zero_point;
    } quant_t;

    localparam quant_t QUANT [4] = '{
        '{multiplier: 32'sh4000_0000, shift: 6'd7,  zero_point: 8'sd0},
        '{multiplier: 32'sh5A82_7999, shift: 6'd8,  zero_point: -8'sd3},
        '{multiplier: 32'sh2D41_3CCC, shift: 6'd6,  zero_point: 8'sd5},
        '{default: '0}
    };

    let clamp8(x) = (x > 127) ? 8'sd127 : (x < -128) ? -8'sd128 : x[7:0];
    let relu(x)   = (x < 0) ? '0 : x;
endpackage

// Sum of N signed inputs by a tree of halves, registered at the root.
module nni_add_tree #(
    parameter int N  = 16,
    parameter int IW = 16,
    parameter int OW = IW + $clog2(N)
) (
    input  logic                       clk,
    input  logic signed [N-1:0][IW-1:0] in,
    output logic signed [OW-1:0]        sum
);
    if (N == 1) begin : g_leaf
        always_ff @(posedge clk) sum <= OW'(signed'(in[0]));
    end else begin : g_split
        localparam int NL = N / 2;
        localparam int NR = N - NL;
        logic signed [OW-2:0] left, right;
        nni_add_tree #(.N(NL), .IW(IW), .OW(OW - 1)) u_l (.clk, .in(in[NL-1:0]), .sum(left));
        nni_add_tree #(.N(NR), .IW(IW), .OW(OW - 1)) u_r (.clk, .in(in[N-1:NL]), .sum(right));
        always_ff @(posedge clk) sum <= left + right;
    end
endmodule

module nni_dot
    import nni_pkg::*;
(
    input  logic  clk,
    input  vec_t  act,
    input  vec_t  wgt,
    output s32_t  acc
);
    logic signed [LANES-1:0][15:0] prod;

    always_comb
        for (int l = 0; l < LANES; l++) prod[l] = act[l] * wgt[l];

    logic signed [15 + $clog2(LANES):0] tree_sum;
    nni_add_tree #(.N(LANES), .IW(16)) u_tree (.clk, .in(prod), .sum(tree_sum));

    assign acc = 32'(tree_sum);
endmodule

module nni_requant
    import nni_pkg::*;
#(
    parameter int CHANNEL = 0
) (
    input  logic clk,
    input  s32_t acc,
    input  s32_t bias,
    input  logic relu_en,
    output s8_t  out
);
    localparam quant_t Q = QUANT[CHANNEL];

    logic signed [63:0] scaled;
    logic signed [31:0] shifted, with_zp, activated;

    always_comb begin
        scaled    = 64'(acc + bias) * 64'(Q.multiplier);
        // Round to nearest on the way out of Q31 and the channel shift.
        shifted   = 32'((scaled + (64'sd1 <<< (30 + Q.shift))) >>> (31 + Q.shift));
        with_zp   = shifted + Q.zero_point;
        activated = relu_en ? relu(with_zp) : with_zp;
    end

    always_ff @(posedge clk) out <= clamp8(activated);
endmodule

module nni_maxpool2 #(
    parameter int WIDTH = 32
) (
    input  logic              clk,
    input  logic              rst_n,
    input  logic              in_valid,
    input  logic signed [7:0] in_pix,
    output logic              out_valid,
    output logic signed [7:0] out_pix
);
    logic signed [7:0]          line [WIDTH];
    logic [$clog2(WIDTH)-1:0]   col;
    logic                       odd_row;
    logic signed [7:0]          left_max;

    function automatic logic signed [7:0] max2(logic signed [7:0] a, logic signed [7:0] b);
        return a > b ? a : b;
    endfunction

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            col       <= '0;
            odd_row   <= 1'b0;
            out_valid <= 1'b0;
            out_pix   <= '0;
            left_max  <= '0;
        end else begin
            out_valid <= 1'b0;
            if (in_valid) begin
                if (!odd_row) line[col] <= in_pix;
                else if (!col[0]) left_max <= max2(line[col], in_pix);
                else begin
                    out_pix   <= max2(max2(left_max, line[col]), in_pix);
                    out_valid <= 1'b1;
                end
                col <= col == WIDTH - 1 ? '0 : col + 1'b1;
                if (col == WIDTH - 1) odd_row <= !odd_row;
            end
        end
    end
endmodule

module nni_slice
    import nni_pkg::*;
(
    input  logic       clk,
    input  logic       rst_n,
    input  logic       wload,
    input  logic [7:0] wbyte,
    input  logic [3:0] waddr,
    input  vec_t       act,
    input  s32_t       bias,
    output s8_t        y [3],
    output logic       pool_valid,
    output s8_t        pooled
);
    vec_t wbuf;
    s32_t acc;

    always_ff @(posedge clk) if (wload) wbuf[waddr] <= wbyte;

    nni_dot u_dot (.clk, .act, .wgt(wbuf), .acc);

    for (genvar c = 0; c < 3; c++) begin : g_ch
        nni_requant #(.CHANNEL(c)) u_rq (.clk, .acc, .bias, .relu_en(c != 2), .out(y[c]));
    end

    nni_maxpool2 #(.WIDTH(16)) u_pool (.clk, .rst_n, .in_valid(1'b1), .in_pix(y[0]),
                                       .out_valid(pool_valid), .out_pix(pooled));
endmodule
