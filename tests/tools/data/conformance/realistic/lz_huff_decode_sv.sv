// A decompression front end as storage and network accelerators write it: a bit buffer that
// refills by words and consumes variable lengths through indexed part selects, a canonical
// Huffman decoder whose per-length first codes and counts sit in unpacked arrays searched by a
// loop with break, an LZ77 back-reference copier over a circular history buffer, and the
// control as an enum FSM whose names come from enum ranges (LIT0..LIT3) and use next().
package lzd_pkg;
    localparam int unsigned MAX_BITS = 15;
    localparam int unsigned SYMS = 288;
    localparam int unsigned HIST = 4096;
    typedef logic [MAX_BITS-1:0] code_t;
    typedef logic [8:0] sym_t;

    typedef enum logic [3:0] { IDLE, HDR[2], LIT[4], LEN_EXTRA, DIST, COPY, DONE } st_e;

    typedef struct packed {
        logic        is_ref;
        logic [7:0]  literal;
        logic [8:0]  length;
        logic [15:0] distance;
    } token_t;

    // Extra bits of the length codes 257..284.
    function automatic int unsigned len_extra(sym_t s);
        if (s < 265) return 0;
        if (s == 285) return 0;
        return (s - 261) / 4;
    endfunction

    function automatic int unsigned len_base(sym_t s);
        int unsigned base = 3;
        for (int unsigned k = 257; k < s; k++) base += 1 << len_extra(sym_t'(k));
        return s == 285 ? 258 : base;
    endfunction
endpackage

module lzd_bitbuf #(parameter int unsigned W = 64) (
    input  logic                 clk,
    input  logic                 rst_n,
    input  logic [31:0]          word_in,
    input  logic                 word_valid,
    output logic                 word_ready,
    input  logic [4:0]           consume,
    output logic [31:0]          peek,
    output logic [$clog2(W):0]   avail
);
    logic [W-1:0] buf_q;
    logic [$clog2(W):0] fill_q;

    assign peek = buf_q[31:0];
    assign avail = fill_q;
    assign word_ready = fill_q <= W - 32;

    always_ff @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            buf_q <= '0;
            fill_q <= '0;
        end else begin
            automatic logic [W-1:0] b = buf_q >> consume;
            automatic logic [$clog2(W):0] f = fill_q - consume;
            if (word_valid && word_ready) begin
                b[f +: 32] = word_in;
                f += 32;
            end
            buf_q <= b;
            fill_q <= f;
        end
endmodule

module lzd_huff import lzd_pkg::*; (
    input  logic                       clk,
    input  logic                       load,
    input  logic [3:0]                 load_len,
    input  code_t                      load_first,
    input  logic [8:0]                 load_count,
    input  logic [8:0]                 load_offset,
    input  logic [31:0]                bits,
    output logic                       hit,
    output logic [3:0]                 used,
    output logic [8:0]                 index
);
    code_t      first  [1:MAX_BITS];
    logic [8:0] count  [1:MAX_BITS];
    logic [8:0] offset [1:MAX_BITS];

    always_ff @(posedge clk)
        if (load) begin
            first[load_len]  <= load_first;
            count[load_len]  <= load_count;
            offset[load_len] <= load_offset;
        end

    // Codes arrive most significant bit first in the low end of the buffer.
    always_comb begin
        code_t code = '0;
        hit = 1'b0;
        used = '0;
        index = '0;
        for (int unsigned len = 1; len <= MAX_BITS; len++) begin
            code = {code[MAX_BITS-2:0], bits[len-1]};
            if (count[len] != 0 && code >= first[len] && code - first[len] < count[len]) begin
                hit = 1'b1;
                used = 4'(len);
                index = offset[len] + 9'(code - first[len]);
                break;
            end
        end
    end
endmodule

module lzd_copier import lzd_pkg::*; (
    input  logic        clk,
    input  logic        rst_n,
    input  token_t      tok,
    input  logic        tok_valid,
    output logic        tok_ready,
    output logic [7:0]  out_byte,
    output logic        out_valid
);
    logic [7:0]                hist [HIST];
    logic [$clog2(HIST)-1:0]   wr_ptr, rd_ptr;
    logic [8:0]                left;

    assign tok_ready = left == '0;

    always_ff @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            wr_ptr <= '0;
            rd_ptr <= '0;
            left <= '0;
            out_valid <= 1'b0;
        end else begin
            out_valid <= 1'b0;
            if (left != '0) begin
                out_byte <= hist[rd_ptr];
                hist[wr_ptr] <= hist[rd_ptr];
                rd_ptr <= rd_ptr + 1'b1;
                wr_ptr <= wr_ptr + 1'b1;
                left <= left - 1'b1;
                out_valid <= 1'b1;
            end else if (tok_valid) begin
                if (tok.is_ref) begin
                    rd_ptr <= wr_ptr - tok.distance[$clog2(HIST)-1:0];
                    left <= tok.length;
                end else begin
                    hist[wr_ptr] <= tok.literal;
                    wr_ptr <= wr_ptr + 1'b1;
                    out_byte <= tok.literal;
                    out_valid <= 1'b1;
                end
            end
        end
endmodule

module lzd_ctrl import lzd_pkg::*; (
    input  logic        clk,
    input  logic        rst_n,
    input  logic        start,
    input  logic        sym_hit,
    input  logic [8:0]  sym,
    input  logic [31:0] bits,
    output logic [4:0]  consume,
    output token_t      tok,
    output logic        tok_valid,
    input  logic        tok_ready,
    output st_e         state
);
    int unsigned extra;

    always_comb begin
        extra = len_extra(sym);
        consume = '0;
        tok_valid = 1'b0;
        tok = '0;
        unique case (state)
            HDR0, HDR1: consume = 5'd1;
            LIT0, LIT1, LIT2, LIT3:
                if (sym_hit && tok_ready) begin
                    tok_valid = sym < 256;
                    tok.literal = sym[7:0];
                end
            LEN_EXTRA: begin
                consume = 5'(extra);
                tok.length = 9'(len_base(sym) + (bits & ((1 << extra) - 1)));
            end
            default: ;
        endcase
    end

    always_ff @(posedge clk or negedge rst_n)
        if (!rst_n) state <= IDLE;
        else unique case (state)
            IDLE:                  if (start) state <= HDR0;
            HDR0:                  state <= state.next();
            HDR1:                  state <= LIT0;
            LIT0, LIT1, LIT2:      if (sym_hit) state <= sym == 256 ? DONE : sym > 256 ? LEN_EXTRA : state.next();
            LIT3:                  if (sym_hit) state <= sym == 256 ? DONE : sym > 256 ? LEN_EXTRA : LIT0;
            LEN_EXTRA:             state <= DIST;
            DIST:                  state <= COPY;
            COPY:                  if (tok_ready) state <= LIT0;
            default:               state <= IDLE;
        endcase
endmodule
