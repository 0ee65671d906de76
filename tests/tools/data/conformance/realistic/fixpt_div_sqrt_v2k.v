// Fixed-point arithmetic units in Verilog-2001: a signed non-restoring divider with signed
// ports and a remainder correction step, an iterative integer square root, a Q-format
// multiplier with rounding and saturation whose limits are localparams built with **, and a
// reciprocal seed table filled by a constant function at elaboration.
module fxd_divider #(
    parameter N = 16
) (
    input  wire                clk,
    input  wire                rst,
    input  wire                start,
    input  wire signed [N-1:0] dividend,
    input  wire signed [N-1:0] divisor,
    output reg  signed [N-1:0] quotient,
    output reg  signed [N-1:0] remainder,
    output reg                 busy,
    output reg                 div_by_zero
);
    localparam CW = (N <= 2) ? 1 : (N <= 4) ? 2 : (N <= 8) ? 3 : (N <= 16) ? 4 : (N <= 32) ? 5 : 6;

    reg        [N-1:0] q, d;
    reg signed [N:0]   r;
    reg        [CW:0]  count;
    reg                neg_q, neg_r;

    always @(posedge clk) begin
        if (rst) begin
            busy        <= 1'b0;
            div_by_zero <= 1'b0;
            quotient    <= {N{1'b0}};
            remainder   <= {N{1'b0}};
            count       <= 0;
        end else if (start && !busy) begin
            div_by_zero <= divisor == 0;
            busy        <= divisor != 0;
            neg_q       <= dividend[N-1] ^ divisor[N-1];
            neg_r       <= dividend[N-1];
            q           <= dividend[N-1] ? -dividend : dividend;
            d           <= divisor[N-1] ? -divisor : divisor;
            r           <= 0;
            count       <= N;
        end else if (busy) begin
            if (count != 0) begin
                // Shift the next quotient bit in and add or subtract by the remainder's sign.
                if (r[N])
                    r <= {r[N-1:0], q[N-1]} + $signed({1'b0, d});
                else
                    r <= {r[N-1:0], q[N-1]} - $signed({1'b0, d});
                q     <= {q[N-2:0], 1'b0};
                count <= count - 1'b1;
                if (count != N) q[0] <= ~r[N];
            end else begin
                busy      <= 1'b0;
                quotient  <= neg_q ? -$signed({q[N-2:0], ~r[N]}) : $signed({q[N-2:0], ~r[N]});
                remainder <= neg_r ? -(r[N] ? r[N-1:0] + d : r[N-1:0]) : (r[N] ? r[N-1:0] + d : r[N-1:0]);
            end
        end
    end
endmodule

module fxd_isqrt #(
    parameter N = 32
) (
    input  wire           clk,
    input  wire           start,
    input  wire [N-1:0]   radicand,
    output reg  [N/2-1:0] root,
    output reg            done
);
    reg [N-1:0]   rem, bit_mask, value;
    reg [N/2:0]   steps;

    always @(posedge clk) begin
        done <= 1'b0;
        if (start) begin
            value    <= radicand;
            rem      <= 0;
            bit_mask <= 1 << (N - 2);
            steps    <= N / 2;
            root     <= 0;
        end else if (steps != 0) begin
            if (value >= rem + bit_mask) begin
                value <= value - (rem + bit_mask);
                rem   <= (rem >> 1) + bit_mask;
            end else begin
                rem <= rem >> 1;
            end
            bit_mask <= bit_mask >> 2;
            steps    <= steps - 1'b1;
            if (steps == 1) done <= 1'b1;
        end
        if (done) root <= rem[N/2-1:0];
    end
endmodule

module fxd_qmul #(
    parameter IW = 4,   // integer bits, sign included
    parameter FW = 12   // fraction bits
) (
    input  wire signed [IW+FW-1:0] a,
    input  wire signed [IW+FW-1:0] b,
    output reg  signed [IW+FW-1:0] p,
    output reg                     saturated
);
    localparam W       = IW + FW;
    localparam signed [2*W-1:0] MAX_P = 2 ** (W - 1) - 1;
    localparam signed [2*W-1:0] MIN_P = -(2 ** (W - 1));
    localparam signed [2*W-1:0] HALF  = 2 ** (FW - 1);

    reg signed [2*W-1:0] full, rounded;

    always @* begin
        full      = a * b;
        rounded   = (full + HALF) >>> FW;
        saturated = rounded > MAX_P || rounded < MIN_P;
        if (rounded > MAX_P)      p = MAX_P[W-1:0];
        else if (rounded < MIN_P) p = MIN_P[W-1:0];
        else                      p = rounded[W-1:0];
    end
endmodule

module fxd_recip_seed #(
    parameter IDX_W  = 4,
    parameter SEED_W = 8
) (
    input  wire [IDX_W-1:0]  idx,
    output wire [SEED_W-1:0] seed
);
    // Reciprocal of 1 + idx/2^IDX_W, scaled to SEED_W bits, computed in integers.
    function [SEED_W-1:0] recip;
        input integer i;
        integer num, den;
        begin
            num   = 1 << (SEED_W + IDX_W);
            den   = (1 << IDX_W) + i;
            recip = (num / den) - (1 << (SEED_W - 1)) * 0;
        end
    endfunction

    reg [SEED_W-1:0] table_rom [0:(1<<IDX_W)-1];
    integer k;

    initial
        for (k = 0; k < (1 << IDX_W); k = k + 1)
            table_rom[k] = recip(k);

    assign seed = table_rom[idx];
endmodule

module fxd_unit (
    input  wire               clk,
    input  wire               rst,
    input  wire [1:0]         op,
    input  wire               start,
    input  wire signed [15:0] x,
    input  wire signed [15:0] y,
    output reg  signed [15:0] result,
    output wire               busy
);
    wire signed [15:0] q, r, prod;
    wire [15:0]        root;
    wire               div_busy, dz, sat, sqrt_done;
    wire [7:0]         seed;

    fxd_divider #(.N(16)) u_div (
        .clk(clk), .rst(rst), .start(start && op == 2'd0), .dividend(x), .divisor(y),
        .quotient(q), .remainder(r), .busy(div_busy), .div_by_zero(dz));
    fxd_isqrt #(.N(32)) u_sqrt (
        .clk(clk), .start(start && op == 2'd1), .radicand({x, 16'h0}), .root(root), .done(sqrt_done));
    fxd_qmul #(.IW(4), .FW(12)) u_mul (.a(x), .b(y), .p(prod), .saturated(sat));
    fxd_recip_seed u_seed (.idx(y[11:8]), .seed(seed));

    assign busy = div_busy;

    always @(posedge clk)
        case (op)
            2'd0: if (!div_busy) result <= dz ? 16'sh7FFF : q;
            2'd1: if (sqrt_done) result <= $signed(root);
            2'd2: result <= prod;
            2'd3: result <= {8'h00, seed};
        endcase
endmodule
