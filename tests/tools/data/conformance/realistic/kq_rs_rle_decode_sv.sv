// Decoder-side blocks: Reed-Solomon syndromes over GF(2^8) with a multiply function, the
// error locator's evaluation by Horner's rule, a run-length expander and a canonical
// prefix-code decoder whose code table is loaded at run time.

package kq_gf_pkg;
    localparam int unsigned M = 8;
    localparam logic [M:0] PRIM = 9'h11D;

    typedef logic [M-1:0] gf_t;

    function automatic gf_t gf_mul(gf_t a, gf_t b);
        logic [2*M-2:0] prod;
        prod = '0;
        for (int i = 0; i < M; i++)
            if (b[i]) prod ^= (2*M-1)'(a) << i;
        for (int i = 2 * M - 2; i >= M; i--)
            if (prod[i]) prod ^= (2*M-1)'(PRIM) << (i - M);
        return prod[M-1:0];
    endfunction

    function automatic gf_t gf_pow_alpha(int unsigned e);
        gf_t r = 8'h01;
        repeat (e % 255) r = gf_mul(r, 8'h02);
        return r;
    endfunction
endpackage

module kq_rs_syndrome
    import kq_gf_pkg::*;
#(
    parameter int unsigned NSYM = 16
) (
    input  logic          clk_i,
    input  logic          rst_ni,
    input  logic          sof_i,
    input  logic          valid_i,
    input  gf_t           sym_i,
    input  logic          eof_i,
    output logic          done_o,
    output gf_t [NSYM-1:0] synd_o,
    output logic          clean_o
);
    gf_t [NSYM-1:0] acc_q;
    gf_t [NSYM-1:0] root;

    for (genvar j = 0; j < NSYM; j++) begin : gen_root
        assign root[j] = gf_pow_alpha(j);
    end

    always_ff @(posedge clk_i or negedge rst_ni) begin
        if (!rst_ni) begin
            acc_q <= '0;
            done_o <= 1'b0;
        end else begin
            done_o <= valid_i && eof_i;
            if (valid_i) begin
                for (int j = 0; j < NSYM; j++)
                    acc_q[j] <= (sof_i ? gf_t'(0) : gf_mul(acc_q[j], root[j])) ^ sym_i;
            end
        end
    end

    assign synd_o = acc_q;
    assign clean_o = acc_q == '0;
endmodule

// Evaluates a locator polynomial at successive field elements, one per clock.
module kq_chien_eval
    import kq_gf_pkg::*;
#(
    parameter int unsigned T = 8
) (
    input  logic             clk_i,
    input  logic             start_i,
    input  gf_t [T:0]        lambda_i,
    output logic             zero_o,
    output logic [7:0]       pos_o
);
    gf_t [T:0] terms_q;
    logic [7:0] pos_q;

    always_ff @(posedge clk_i) begin
        if (start_i) begin
            terms_q <= lambda_i;
            pos_q <= '0;
        end else begin
            for (int k = 0; k <= T; k++) terms_q[k] <= gf_mul(terms_q[k], gf_pow_alpha(k));
            pos_q <= pos_q + 8'd1;
        end
    end

    always_comb begin
        gf_t sum;
        sum = '0;
        foreach (terms_q[k]) sum ^= terms_q[k];
        zero_o = sum == '0;
    end
    assign pos_o = pos_q;
endmodule

// Run-length pairs (count, byte) to a byte stream.
module kq_rle_expand (
    input  logic       clk_i,
    input  logic       rst_ni,
    input  logic       in_valid_i,
    input  logic [7:0] in_count_i,
    input  logic [7:0] in_byte_i,
    output logic       in_ready_o,
    output logic       out_valid_o,
    output logic [7:0] out_byte_o,
    input  logic       out_ready_i
);
    logic [7:0] left_q, byte_q;

    assign in_ready_o = left_q == '0 || (left_q == 8'd1 && out_ready_i);
    assign out_valid_o = left_q != '0;
    assign out_byte_o = byte_q;

    always_ff @(posedge clk_i or negedge rst_ni) begin
        if (!rst_ni) begin
            left_q <= '0;
            byte_q <= '0;
        end else if (in_valid_i && in_ready_o) begin
            left_q <= in_count_i;
            byte_q <= in_byte_i;
        end else if (out_valid_o && out_ready_i) begin
            left_q <= left_q - 8'd1;
        end
    end
endmodule

// Canonical prefix decoding: per code length the first code and the index of its first
// symbol; a code of length L is first_code[L] + k for the k-th symbol of that length.
module kq_prefix_decode #(
    parameter int unsigned MAXLEN = 12,
    parameter int unsigned NSYMS = 288
) (
    input  logic                      clk_i,
    input  logic                      rst_ni,
    input  logic                      load_i,
    input  logic [$clog2(MAXLEN+1)-1:0] load_len_i,
    input  logic [MAXLEN-1:0]         load_first_i,
    input  logic [15:0]               load_base_i,
    input  logic                      sym_we_i,
    input  logic [$clog2(NSYMS)-1:0]  sym_waddr_i,
    input  logic [8:0]                sym_wdata_i,
    input  logic [MAXLEN-1:0]         bits_i,
    output logic                      hit_o,
    output logic [$clog2(MAXLEN+1)-1:0] used_o,
    output logic [8:0]                sym_o
);
    logic [MAXLEN-1:0] first_code [1:MAXLEN];
    logic [15:0]       first_index [1:MAXLEN];
    logic [15:0]       count [1:MAXLEN];
    logic [8:0]        symbols [NSYMS];

    always_ff @(posedge clk_i or negedge rst_ni) begin
        if (!rst_ni) begin
            for (int l = 1; l <= MAXLEN; l++) begin
                first_code[l] <= '0;
                first_index[l] <= '0;
                count[l] <= '0;
            end
        end else if (load_i && load_len_i != 0) begin
            first_code[load_len_i] <= load_first_i;
            first_index[load_len_i] <= load_base_i;
            count[load_len_i] <= count[load_len_i] + 16'd1;
        end
    end

    always_ff @(posedge clk_i) if (sym_we_i) symbols[sym_waddr_i] <= sym_wdata_i;

    // The shortest length whose window lies within its codes wins: search from the longest
    // so that the last match standing is the shortest.
    always_comb begin
        logic [MAXLEN-1:0] window, offset;
        hit_o = 1'b0;
        used_o = '0;
        sym_o = '0;
        for (int l = MAXLEN; l >= 1; l--) begin
            window = bits_i >> (MAXLEN - l);
            offset = window - first_code[l];
            if (count[l] != 0 && window >= first_code[l] && 16'(offset) < count[l]) begin
                hit_o = 1'b1;
                used_o = l[$clog2(MAXLEN+1)-1:0];
                sym_o = symbols[$clog2(NSYMS)'(first_index[l] + 16'(offset))];
            end
        end
    end
endmodule
