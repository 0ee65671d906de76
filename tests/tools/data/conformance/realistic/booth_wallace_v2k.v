// A radix-4 Booth multiplier with a carry-save reduction tree in Verilog-2001: partial-product
// generation in a generate loop with a case over the Booth digit, sign extension by the
// inverted-sign trick, a reduction tree of 3:2 compressor rows whose row count comes from a
// recursive constant function, and a final carry-propagate adder chosen by a string parameter
// through a generate case.
module bw_csa #(
    parameter W = 8
) (
    input  wire [W-1:0] a,
    input  wire [W-1:0] b,
    input  wire [W-1:0] c,
    output wire [W-1:0] sum,
    output wire [W-1:0] carry
);
    assign sum   = a ^ b ^ c;
    assign carry = {(a[W-2:0] & b[W-2:0]) | (a[W-2:0] & c[W-2:0]) | (b[W-2:0] & c[W-2:0]), 1'b0};
endmodule

module bw_cpa #(
    parameter W    = 16,
    parameter IMPL = "RIPPLE"
) (
    input  wire [W-1:0] a,
    input  wire [W-1:0] b,
    output wire [W-1:0] s
);
    generate
        case (IMPL)
            "RIPPLE": begin : g_ripple
                wire [W:0] c;
                assign c[0] = 1'b0;
                genvar i;
                for (i = 0; i < W; i = i + 1) begin : g_bit
                    assign s[i]   = a[i] ^ b[i] ^ c[i];
                    assign c[i+1] = (a[i] & b[i]) | (c[i] & (a[i] ^ b[i]));
                end
            end
            "PREFIX": begin : g_prefix
                // Kogge-Stone style: log2(W) levels of generate/propagate pairs.
                localparam LEVELS = (W <= 2) ? 1 : (W <= 4) ? 2 : (W <= 8) ? 3 : (W <= 16) ? 4 : (W <= 32) ? 5 : 6;
                wire [W-1:0] g [0:LEVELS];
                wire [W-1:0] p [0:LEVELS];
                assign g[0] = a & b;
                assign p[0] = a ^ b;
                genvar l, k;
                for (l = 0; l < LEVELS; l = l + 1) begin : g_level
                    for (k = 0; k < W; k = k + 1) begin : g_node
                        if (k >= (1 << l)) begin : g_combine
                            assign g[l+1][k] = g[l][k] | (p[l][k] & g[l][k-(1<<l)]);
                            assign p[l+1][k] = p[l][k] & p[l][k-(1<<l)];
                        end else begin : g_pass
                            assign g[l+1][k] = g[l][k];
                            assign p[l+1][k] = p[l][k];
                        end
                    end
                end
                assign s = p[0] ^ {g[LEVELS][W-2:0], 1'b0};
            end
            default: begin : g_behav
                assign s = a + b;
            end
        endcase
    endgenerate
endmodule

module bw_booth_mult #(
    parameter N        = 16,
    parameter CPA_IMPL = "PREFIX"
) (
    input  wire signed [N-1:0]   x,
    input  wire signed [N-1:0]   y,
    output wire signed [2*N-1:0] p
);
    localparam PP = N / 2;
    localparam W  = 2 * N;

    // Rows left after reducing r rows with 3:2 compressors until two remain.
    function integer csa_levels;
        input integer rows;
        begin
            if (rows <= 2) csa_levels = 0;
            else           csa_levels = 1 + csa_levels(rows - rows / 3);
        end
    endfunction

    localparam LEVELS = csa_levels(PP + 1);

    wire [N:0]   ybits = {y, 1'b0};
    wire [W-1:0] pp [0:PP];

    genvar i;
    generate
        for (i = 0; i < PP; i = i + 1) begin : g_pp
            reg  [N:0]   mag;
            reg          neg;
            wire [2:0]   digit = ybits[2*i+2:2*i];

            always @* begin
                case (digit)
                    3'b000, 3'b111: begin mag = {(N+1){1'b0}};        neg = 1'b0; end
                    3'b001, 3'b010: begin mag = {x[N-1], x};          neg = 1'b0; end
                    3'b011:         begin mag = {x, 1'b0};            neg = 1'b0; end
                    3'b100:         begin mag = {x, 1'b0};            neg = 1'b1; end
                    default:        begin mag = {x[N-1], x};          neg = 1'b1; end
                endcase
            end

            wire [N:0]   term = neg ? ~mag : mag;
            wire [W-1:0] ext  = {{(W-N-1){term[N]}}, term};
            assign pp[i] = ext << (2 * i);
        end
    endgenerate

    // The +1 of every negated row, collected into one extra row.
    generate
        if (PP > 0) begin : g_neg_row
            reg [W-1:0] ones;
            integer j;
            always @* begin
                ones = {W{1'b0}};
                for (j = 0; j < PP; j = j + 1)
                    ones[2*j] = ybits[2*j+2] & ~(ybits[2*j+1] & ybits[2*j]);
            end
            assign pp[PP] = ones;
        end
    endgenerate

    // Carry-save reduction: a flat array of rows per level, three rows into two.
    wire [W-1:0] rows [0:LEVELS][0:PP];
    genvar r, lv;
    generate
        for (r = 0; r <= PP; r = r + 1) begin : g_in
            assign rows[0][r] = pp[r];
        end
        for (lv = 0; lv < LEVELS; lv = lv + 1) begin : g_lv
            localparam IN  = rows_at(lv);
            localparam OUT = rows_at(lv + 1);
            for (r = 0; r < IN / 3; r = r + 1) begin : g_csa
                bw_csa #(.W(W)) u_csa (
                    .a(rows[lv][3*r]), .b(rows[lv][3*r+1]), .c(rows[lv][3*r+2]),
                    .sum(rows[lv+1][2*r]), .carry(rows[lv+1][2*r+1]));
            end
            for (r = 0; r < IN % 3; r = r + 1) begin : g_pass
                assign rows[lv+1][2*(IN/3)+r] = rows[lv][3*(IN/3)+r];
            end
            for (r = OUT; r <= PP; r = r + 1) begin : g_unused
                assign rows[lv+1][r] = {W{1'b0}};
            end
        end
    endgenerate

    function integer rows_at;
        input integer level;
        integer k, n;
        begin
            n = PP + 1;
            for (k = 0; k < level; k = k + 1) n = n - n / 3;
            rows_at = n;
        end
    endfunction

    bw_cpa #(.W(W), .IMPL(CPA_IMPL)) u_cpa (.a(rows[LEVELS][0]), .b(rows[LEVELS][1]), .s(p));
endmodule
