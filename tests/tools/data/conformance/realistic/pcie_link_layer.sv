// A serial link's data-link layer in the style of packet-based interconnects: a Galois LFSR
// scrambler with skip of control symbols, a 32-bit link CRC and a 16-bit control CRC as
// functions looping over bits, a sequence-number replay buffer, and ack/nak handling with a
// replay timer whose limit is a localparam computed from the link width.
package lnk_pkg;
    localparam int unsigned SEQ_W       = 12;
    localparam int unsigned REPLAY_SLOTS = 8;

    typedef enum logic [1:0] { SYM_DATA, SYM_STP, SYM_SDP, SYM_END } sym_e;

    typedef struct packed {
        sym_e        kind;
        logic [31:0] data;
    } symbol_t;

    typedef struct packed {
        logic [3:0]       kind;    // 0: ack, 1: nak
        logic [SEQ_W-1:0] seq;
        logic [15:0]      crc;
    } dllp_t;

    // CRC-32 of a 32-bit word in the reflected polynomial form, continuing from 'crc'.
    function automatic logic [31:0] crc32_word(logic [31:0] crc, logic [31:0] data);
        logic [31:0] c = crc;
        for (int b = 0; b < 32; b++) begin
            logic fb = c[0] ^ data[b];
            c = c >> 1;
            if (fb) c ^= 32'hEDB8_8320;
        end
        return c;
    endfunction

    function automatic logic [15:0] crc16_bits(logic [15:0] crc, logic [31:0] data, int unsigned n);
        for (int unsigned b = 0; b < n; b++) begin
            automatic logic fb = crc[15] ^ data[n-1-b];
            crc = {crc[14:0], 1'b0};
            if (fb) crc ^= 16'h100B;
        end
        return crc;
    endfunction

    // Next state of a Galois LFSR with taps x^16 + x^5 + x^4 + x^3 + 1, advanced 'steps' times.
    function automatic logic [15:0] lfsr_adv(logic [15:0] s, int unsigned steps);
        repeat (steps) s = s[15] ? {s[14:0], 1'b0} ^ 16'h0039 : {s[14:0], 1'b0};
        return s;
    endfunction
endpackage

module lnk_scrambler
    import lnk_pkg::*;
(
    input  logic    clk,
    input  logic    rst_n,
    input  logic    in_valid,
    input  symbol_t in_sym,
    output logic    out_valid,
    output symbol_t out_sym
);
    localparam logic [15:0] SEED = 16'hFFFF;
    logic [15:0] lfsr_q;
    logic [31:0] mask;

    // The scrambling mask of one word is the LFSR's top byte over four byte steps.
    always_comb begin
        automatic logic [15:0] s = lfsr_q;
        for (int byte_i = 0; byte_i < 4; byte_i++) begin
            mask[byte_i*8 +: 8] = {<<{s[15:8]}};
            s = lfsr_adv(s, 8);
        end
    end

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            lfsr_q    <= SEED;
            out_valid <= 1'b0;
            out_sym   <= '0;
        end else begin
            out_valid <= in_valid;
            if (in_valid) begin
                out_sym <= in_sym;
                // Control symbols pass unscrambled and do not advance the sequence.
                if (in_sym.kind == SYM_DATA) begin
                    out_sym.data <= in_sym.data ^ mask;
                    lfsr_q       <= lfsr_adv(lfsr_q, 32);
                end
            end
        end
    end
endmodule

module lnk_tx_replay
    import lnk_pkg::*;
#(
    parameter int unsigned LANES       = 4,
    parameter int unsigned MAX_PAYLOAD = 128
) (
    input  logic             clk,
    input  logic             rst_n,
    input  logic             tlp_valid,
    input  logic [31:0]      tlp_word,
    input  logic             tlp_last,
    output logic             tlp_ready,
    output logic             tx_valid,
    output logic [31:0]      tx_word,
    output logic             tx_last,
    input  logic             dllp_valid,
    input  dllp_t            dllp,
    output logic             link_retrain
);
    // Replay timer: a frame's symbol time across the lanes plus a fixed internal delay.
    localparam int unsigned REPLAY_LIMIT = ((MAX_PAYLOAD + 28) * 3) / LANES + 100;
    localparam int unsigned TIMER_W      = $clog2(REPLAY_LIMIT + 1);

    logic [SEQ_W-1:0] next_seq, acked_seq;
    logic [TIMER_W-1:0] timer;
    logic [1:0]       replay_num;
    logic [31:0]      crc_q;
    logic             in_frame;
    logic [$clog2(REPLAY_SLOTS)-1:0] slot_wr;
    logic [SEQ_W-1:0] slot_seq [REPLAY_SLOTS];
    logic [$clog2(REPLAY_SLOTS):0] outstanding;

    wire dllp_ok = dllp_valid && dllp.crc == crc16_bits(16'hFFFF, {dllp.kind, dllp.seq, 16'h0}, 16 + SEQ_W);

    assign tlp_ready = outstanding < REPLAY_SLOTS;

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            next_seq     <= '0;
            acked_seq    <= '1;
            timer        <= '0;
            replay_num   <= '0;
            crc_q        <= '1;
            in_frame     <= 1'b0;
            slot_wr      <= '0;
            outstanding  <= '0;
            slot_seq     <= '{default: '0};
            tx_valid     <= 1'b0;
            tx_word      <= '0;
            tx_last      <= 1'b0;
            link_retrain <= 1'b0;
        end else begin
            tx_valid     <= 1'b0;
            tx_last      <= 1'b0;
            link_retrain <= 1'b0;
            if (tlp_valid && tlp_ready) begin
                tx_valid <= 1'b1;
                if (!in_frame) begin
                    // The first word carries the sequence number ahead of the header.
                    tx_word  <= {20'h0, next_seq};
                    crc_q    <= crc32_word('1, {20'h0, next_seq});
                    in_frame <= 1'b1;
                end else if (tlp_last) begin
                    tx_word  <= ~crc32_word(crc_q, tlp_word);
                    tx_last  <= 1'b1;
                    in_frame <= 1'b0;
                    slot_seq[slot_wr] <= next_seq;
                    slot_wr     <= slot_wr + 1'b1;
                    next_seq    <= next_seq + 1'b1;
                    outstanding <= outstanding + 1'b1;
                end else begin
                    tx_word <= tlp_word;
                    crc_q   <= crc32_word(crc_q, tlp_word);
                end
            end
            if (dllp_ok) begin
                unique case (dllp.kind)
                    4'h0: begin
                        outstanding <= outstanding - (dllp.seq - acked_seq);
                        acked_seq   <= dllp.seq;
                        timer       <= '0;
                        replay_num  <= '0;
                    end
                    4'h1: replay_num <= replay_num + 1'b1;
                    default: ;
                endcase
            end else if (outstanding != 0) begin
                if (timer == TIMER_W'(REPLAY_LIMIT)) begin
                    timer      <= '0;
                    replay_num <= replay_num + 1'b1;
                    if (&replay_num) link_retrain <= 1'b1;
                end else begin
                    timer <= timer + 1'b1;
                end
            end
        end
    end
endmodule
