// A hard-decision Viterbi decoder for a rate-1/2, constraint-length-7 convolutional code in
// Verilog-2001: branch metrics from the generator polynomials by a parity function, one
// add-compare-select unit per state in a generate loop with metrics normalised by their top
// bit, survivor decisions kept in a circular memory of words, and a traceback that walks the
// decisions backwards from the best state.
module vtb_acs #(
    parameter MW = 6
) (
    input  wire [MW-1:0] pm0,
    input  wire [MW-1:0] pm1,
    input  wire [1:0]    bm0,
    input  wire [1:0]    bm1,
    input  wire          normalise,
    output wire [MW-1:0] pm_out,
    output wire          decision
);
    wire [MW-1:0] s0 = pm0 + bm0;
    wire [MW-1:0] s1 = pm1 + bm1;

    // Modulo compare: the difference's sign tells which path is smaller.
    wire [MW-1:0] diff = s0 - s1;
    wire [MW-1:0] sel  = decision ? s1 : s0;

    assign decision = !diff[MW-1] && diff != 0;
    // When every metric has its top bit set, all drop it together.
    assign pm_out   = normalise ? {1'b0, sel[MW-2:0]} : sel;
endmodule

module vtb_decoder #(
    parameter K       = 7,
    parameter G0      = 7'o171,
    parameter G1      = 7'o133,
    parameter DEPTH   = 32,
    parameter MW      = 6
) (
    input  wire       clk,
    input  wire       rst,
    input  wire       in_valid,
    input  wire [1:0] symbols,
    output reg        out_valid,
    output reg        out_bit
);
    localparam STATES = 1 << (K - 1);
    localparam DW     = 5;  // log2(DEPTH)

    function parity;
        input [K-1:0] v;
        integer i;
        begin
            parity = 1'b0;
            for (i = 0; i < K; i = i + 1) parity = parity ^ v[i];
        end
    endfunction

    // Expected code symbols when state s takes input bit b.
    function [1:0] expected;
        input integer s;
        input         b;
        reg [K-1:0]   reg_v;
        begin
            reg_v    = {b, s[K-2:0]};
            expected = {parity(reg_v & G0), parity(reg_v & G1)};
        end
    endfunction

    function [1:0] hamming2;
        input [1:0] a, b;
        begin
            hamming2 = (a[0] ^ b[0]) + (a[1] ^ b[1]);
        end
    endfunction

    reg  [MW-1:0]     pm [0:STATES-1];
    wire [MW-1:0]     pm_next [0:STATES-1];
    wire [STATES-1:0] dec;
    wire [STATES-1:0] top_bits;
    reg  [STATES-1:0] survivors [0:DEPTH-1];
    reg  [DW-1:0]     wr_ptr;
    reg               filled;
    integer           s;

    genvar g;
    generate
        for (g = 0; g < STATES; g = g + 1) begin : g_state
            // State g is reached from states 2g and 2g+1 (mod STATES) with input bit g's top bit.
            localparam P0 = (2 * g) % STATES;
            localparam P1 = (2 * g + 1) % STATES;
            localparam B  = g >= STATES / 2;
            vtb_acs #(.MW(MW)) u_acs (
                .pm0(pm[P0]), .pm1(pm[P1]),
                .bm0(hamming2(symbols, expected(P0, B))),
                .bm1(hamming2(symbols, expected(P1, B))),
                .normalise(&top_bits),
                .pm_out(pm_next[g]), .decision(dec[g]));
            assign top_bits[g] = pm[g][MW-1];
        end
    endgenerate

    always @(posedge clk) begin
        if (rst) begin
            for (s = 0; s < STATES; s = s + 1) pm[s] <= (s == 0) ? 0 : (1 << (MW - 2));
            wr_ptr <= 0;
            filled <= 1'b0;
        end else if (in_valid) begin
            for (s = 0; s < STATES; s = s + 1) pm[s] <= pm_next[s];
            survivors[wr_ptr] <= dec;
            wr_ptr <= wr_ptr + 1'b1;
            if (wr_ptr == DEPTH - 1) filled <= 1'b1;
        end
    end

    // Traceback over the whole survivor window each symbol: start from the state with the
    // smallest metric and follow the decisions back to the oldest column.
    reg [K-2:0] state;
    reg [DW-1:0] col;
    reg [MW-1:0] best;
    integer t;

    always @(posedge clk) begin
        out_valid <= 1'b0;
        if (!rst && in_valid && filled) begin
            best  = pm[0];
            state = 0;
            for (s = 1; s < STATES; s = s + 1)
                if (pm[s] < best) begin
                    best  = pm[s];
                    state = s;
                end
            col = wr_ptr - 1'b1;
            for (t = 0; t < DEPTH - 1; t = t + 1) begin
                state = {state[K-3:0], survivors[col][state]};
                col   = col - 1'b1;
            end
            out_bit   <= state[K-2];
            out_valid <= 1'b1;
        end
    end
endmodule
