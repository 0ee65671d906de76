// A SHA-256 compression core: the round constants as a localparam array, the message schedule
// as a sliding window of sixteen words, the sigma functions in a package with let macros for
// rotations, and a configurable number of rounds unrolled per clock with a generate loop that
// chains combinational round stages.
package sha_pkg;
    typedef logic [31:0] word_t;
    typedef word_t state_t [8];

    localparam word_t K [64] = '{
        32'h428a2f98, 32'h71374491, 32'hb5c0fbcf, 32'he9b5dba5, 32'h3956c25b, 32'h59f111f1, 32'h923f82a4, 32'hab1c5ed5,
        32'hd807aa98, 32'h12835b01, 32'h243185be, 32'h550c7dc3, 32'h72be5d74, 32'h80deb1fe, 32'h9bdc06a7, 32'hc19bf174,
        32'he49b69c1, 32'hefbe4786, 32'h0fc19dc6, 32'h240ca1cc, 32'h2de92c6f, 32'h4a7484aa, 32'h5cb0a9dc, 32'h76f988da,
        32'h983e5152, 32'ha831c66d, 32'hb00327c8, 32'hbf597fc7, 32'hc6e00bf3, 32'hd5a79147, 32'h06ca6351, 32'h14292967,
        32'h27b70a85, 32'h2e1b2138, 32'h4d2c6dfc, 32'h53380d13, 32'h650a7354, 32'h766a0abb, 32'h81c2c92e, 32'h92722c85,
        32'ha2bfe8a1, 32'ha81a664b, 32'hc24b8b70, 32'hc76c51a3, 32'hd192e819, 32'hd6990624, 32'hf40e3585, 32'h106aa070,
        32'h19a4c116, 32'h1e376c08, 32'h2748774c, 32'h34b0bcb5, 32'h391c0cb3, 32'h4ed8aa4a, 32'h5b9cca4f, 32'h682e6ff3,
        32'h748f82ee, 32'h78a5636f, 32'h84c87814, 32'h8cc70208, 32'h90befffa, 32'ha4506ceb, 32'hbef9a3f7, 32'hc67178f2
    };

    localparam state_t H0 = '{32'h6a09e667, 32'hbb67ae85, 32'h3c6ef372, 32'ha54ff53a,
                              32'h510e527f, 32'h9b05688c, 32'h1f83d9ab, 32'h5be0cd19};

    let rotr(x, n) = (x >> n) | (x << (32 - n));

    function automatic word_t big_sigma0(word_t x); return rotr(x, 2) ^ rotr(x, 13) ^ rotr(x, 22); endfunction
    function automatic word_t big_sigma1(word_t x); return rotr(x, 6) ^ rotr(x, 11) ^ rotr(x, 25); endfunction
    function automatic word_t small_sigma0(word_t x); return rotr(x, 7) ^ rotr(x, 18) ^ (x >> 3); endfunction
    function automatic word_t small_sigma1(word_t x); return rotr(x, 17) ^ rotr(x, 19) ^ (x >> 10); endfunction

    function automatic state_t round(state_t s, word_t k, word_t w);
        word_t t1, t2, ch, maj;
        ch  = (s[4] & s[5]) ^ (~s[4] & s[6]);
        maj = (s[0] & s[1]) ^ (s[0] & s[2]) ^ (s[1] & s[2]);
        t1  = s[7] + big_sigma1(s[4]) + ch + k + w;
        t2  = big_sigma0(s[0]) + maj;
        return '{t1 + t2, s[0], s[1], s[2], s[3] + t1, s[4], s[5], s[6]};
    endfunction
endpackage

module sha256_core
    import sha_pkg::*;
#(
    parameter int unsigned ROUNDS_PER_CLK = 2
) (
    input  logic         clk,
    input  logic         rst_n,
    input  logic         start,
    input  logic         first_block,
    input  logic [511:0] block,
    output logic         busy,
    output logic         done,
    output logic [255:0] digest
);
    if (64 % ROUNDS_PER_CLK != 0) begin : g_bad_cfg
        $error("ROUNDS_PER_CLK (%0d) must divide 64", ROUNDS_PER_CLK);
    end

    localparam int unsigned STEPS = 64 / ROUNDS_PER_CLK;

    state_t hash_q, work_q;
    word_t  w_q [16];
    logic [$clog2(STEPS+1)-1:0] step_q;

    // The chain of rounds of one clock and the schedule words each one consumes.
    state_t stage [ROUNDS_PER_CLK+1];
    word_t  win   [ROUNDS_PER_CLK+1][16];

    assign stage[0] = work_q;
    assign win[0]   = w_q;

    for (genvar r = 0; r < ROUNDS_PER_CLK; r++) begin : g_round
        wire [5:0] t = 6'((step_q - 1) * ROUNDS_PER_CLK + r);
        assign stage[r+1] = round(stage[r], K[t], win[r][0]);
        // Slide the window by one word and append the next scheduled word.
        for (genvar i = 0; i < 15; i++) begin : g_shift
            assign win[r+1][i] = win[r][i+1];
        end
        assign win[r+1][15] = small_sigma1(win[r][14]) + win[r][9] + small_sigma0(win[r][1]) + win[r][0];
    end

    assign busy = step_q != 0;

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            hash_q <= H0;
            work_q <= H0;
            w_q    <= '{default: '0};
            step_q <= '0;
            done   <= 1'b0;
        end else begin
            done <= 1'b0;
            if (start && !busy) begin
                automatic state_t base = first_block ? H0 : hash_q;
                hash_q <= base;
                work_q <= base;
                for (int i = 0; i < 16; i++) w_q[i] <= block[511 - 32*i -: 32];
                step_q <= 1;
            end else if (busy) begin
                work_q <= stage[ROUNDS_PER_CLK];
                w_q    <= win[ROUNDS_PER_CLK];
                if (step_q == STEPS) begin
                    step_q <= '0;
                    done   <= 1'b1;
                    foreach (hash_q[i]) hash_q[i] <= hash_q[i] + stage[ROUNDS_PER_CLK][i];
                end else begin
                    step_q <= step_q + 1'b1;
                end
            end
        end
    end

    always_comb
        foreach (hash_q[i]) digest[255 - 32*i -: 32] = hash_q[i];
endmodule
