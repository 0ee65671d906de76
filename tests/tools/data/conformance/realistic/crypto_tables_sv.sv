// Cipher and hash cores as crypto IP writes them: the AES byte substitution as one 256-entry
// case in a function, MixColumns by xtime in GF(2^8), an iterative AES-128 encryption round
// engine with an on-the-fly key schedule, the SHA-256 round constants and initial hash as
// localparam arrays given by assignment patterns, the message schedule in a sixteen-word
// shift register, and a ChaCha quarter round as a function returning a packed struct.
package crypto_pkg;
    typedef logic [7:0]  byte_t;
    typedef logic [31:0] word_t;
    typedef byte_t [15:0] state_t;   // byte 15 is the first byte of the block

    function automatic byte_t sbox(input byte_t x);
        byte_t s;
        case (x)
            8'h00: s = 8'h63;  8'h01: s = 8'h7c;  8'h02: s = 8'h77;  8'h03: s = 8'h7b;
            8'h04: s = 8'hf2;  8'h05: s = 8'h6b;  8'h06: s = 8'h6f;  8'h07: s = 8'hc5;
            8'h08: s = 8'h30;  8'h09: s = 8'h01;  8'h0a: s = 8'h67;  8'h0b: s = 8'h2b;
            8'h0c: s = 8'hfe;  8'h0d: s = 8'hd7;  8'h0e: s = 8'hab;  8'h0f: s = 8'h76;
            8'h10: s = 8'hca;  8'h11: s = 8'h82;  8'h12: s = 8'hc9;  8'h13: s = 8'h7d;
            8'h14: s = 8'hfa;  8'h15: s = 8'h59;  8'h16: s = 8'h47;  8'h17: s = 8'hf0;
            8'h18: s = 8'had;  8'h19: s = 8'hd4;  8'h1a: s = 8'ha2;  8'h1b: s = 8'haf;
            8'h1c: s = 8'h9c;  8'h1d: s = 8'ha4;  8'h1e: s = 8'h72;  8'h1f: s = 8'hc0;
            8'h20: s = 8'hb7;  8'h21: s = 8'hfd;  8'h22: s = 8'h93;  8'h23: s = 8'h26;
            8'h24: s = 8'h36;  8'h25: s = 8'h3f;  8'h26: s = 8'hf7;  8'h27: s = 8'hcc;
            8'h28: s = 8'h34;  8'h29: s = 8'ha5;  8'h2a: s = 8'he5;  8'h2b: s = 8'hf1;
            8'h2c: s = 8'h71;  8'h2d: s = 8'hd8;  8'h2e: s = 8'h31;  8'h2f: s = 8'h15;
            8'h30: s = 8'h04;  8'h31: s = 8'hc7;  8'h32: s = 8'h23;  8'h33: s = 8'hc3;
            8'h34: s = 8'h18;  8'h35: s = 8'h96;  8'h36: s = 8'h05;  8'h37: s = 8'h9a;
            8'h38: s = 8'h07;  8'h39: s = 8'h12;  8'h3a: s = 8'h80;  8'h3b: s = 8'he2;
            8'h3c: s = 8'heb;  8'h3d: s = 8'h27;  8'h3e: s = 8'hb2;  8'h3f: s = 8'h75;
            8'h40: s = 8'h09;  8'h41: s = 8'h83;  8'h42: s = 8'h2c;  8'h43: s = 8'h1a;
            8'h44: s = 8'h1b;  8'h45: s = 8'h6e;  8'h46: s = 8'h5a;  8'h47: s = 8'ha0;
            8'h48: s = 8'h52;  8'h49: s = 8'h3b;  8'h4a: s = 8'hd6;  8'h4b: s = 8'hb3;
            8'h4c: s = 8'h29;  8'h4d: s = 8'he3;  8'h4e: s = 8'h2f;  8'h4f: s = 8'h84;
            8'h50: s = 8'h53;  8'h51: s = 8'hd1;  8'h52: s = 8'h00;  8'h53: s = 8'hed;
            8'h54: s = 8'h20;  8'h55: s = 8'hfc;  8'h56: s = 8'hb1;  8'h57: s = 8'h5b;
            8'h58: s = 8'h6a;  8'h59: s = 8'hcb;  8'h5a: s = 8'hbe;  8'h5b: s = 8'h39;
            8'h5c: s = 8'h4a;  8'h5d: s = 8'h4c;  8'h5e: s = 8'h58;  8'h5f: s = 8'hcf;
            8'h60: s = 8'hd0;  8'h61: s = 8'hef;  8'h62: s = 8'haa;  8'h63: s = 8'hfb;
            8'h64: s = 8'h43;  8'h65: s = 8'h4d;  8'h66: s = 8'h33;  8'h67: s = 8'h85;
            8'h68: s = 8'h45;  8'h69: s = 8'hf9;  8'h6a: s = 8'h02;  8'h6b: s = 8'h7f;
            8'h6c: s = 8'h50;  8'h6d: s = 8'h3c;  8'h6e: s = 8'h9f;  8'h6f: s = 8'ha8;
            8'h70: s = 8'h51;  8'h71: s = 8'ha3;  8'h72: s = 8'h40;  8'h73: s = 8'h8f;
            8'h74: s = 8'h92;  8'h75: s = 8'h9d;  8'h76: s = 8'h38;  8'h77: s = 8'hf5;
            8'h78: s = 8'hbc;  8'h79: s = 8'hb6;  8'h7a: s = 8'hda;  8'h7b: s = 8'h21;
            8'h7c: s = 8'h10;  8'h7d: s = 8'hff;  8'h7e: s = 8'hf3;  8'h7f: s = 8'hd2;
            8'h80: s = 8'hcd;  8'h81: s = 8'h0c;  8'h82: s = 8'h13;  8'h83: s = 8'hec;
            8'h84: s = 8'h5f;  8'h85: s = 8'h97;  8'h86: s = 8'h44;  8'h87: s = 8'h17;
            8'h88: s = 8'hc4;  8'h89: s = 8'ha7;  8'h8a: s = 8'h7e;  8'h8b: s = 8'h3d;
            8'h8c: s = 8'h64;  8'h8d: s = 8'h5d;  8'h8e: s = 8'h19;  8'h8f: s = 8'h73;
            8'h90: s = 8'h60;  8'h91: s = 8'h81;  8'h92: s = 8'h4f;  8'h93: s = 8'hdc;
            8'h94: s = 8'h22;  8'h95: s = 8'h2a;  8'h96: s = 8'h90;  8'h97: s = 8'h88;
            8'h98: s = 8'h46;  8'h99: s = 8'hee;  8'h9a: s = 8'hb8;  8'h9b: s = 8'h14;
            8'h9c: s = 8'hde;  8'h9d: s = 8'h5e;  8'h9e: s = 8'h0b;  8'h9f: s = 8'hdb;
            8'ha0: s = 8'he0;  8'ha1: s = 8'h32;  8'ha2: s = 8'h3a;  8'ha3: s = 8'h0a;
            8'ha4: s = 8'h49;  8'ha5: s = 8'h06;  8'ha6: s = 8'h24;  8'ha7: s = 8'h5c;
            8'ha8: s = 8'hc2;  8'ha9: s = 8'hd3;  8'haa: s = 8'hac;  8'hab: s = 8'h62;
            8'hac: s = 8'h91;  8'had: s = 8'h95;  8'hae: s = 8'he4;  8'haf: s = 8'h79;
            8'hb0: s = 8'he7;  8'hb1: s = 8'hc8;  8'hb2: s = 8'h37;  8'hb3: s = 8'h6d;
            8'hb4: s = 8'h8d;  8'hb5: s = 8'hd5;  8'hb6: s = 8'h4e;  8'hb7: s = 8'ha9;
            8'hb8: s = 8'h6c;  8'hb9: s = 8'h56;  8'hba: s = 8'hf4;  8'hbb: s = 8'hea;
            8'hbc: s = 8'h65;  8'hbd: s = 8'h7a;  8'hbe: s = 8'hae;  8'hbf: s = 8'h08;
            8'hc0: s = 8'hba;  8'hc1: s = 8'h78;  8'hc2: s = 8'h25;  8'hc3: s = 8'h2e;
            8'hc4: s = 8'h1c;  8'hc5: s = 8'ha6;  8'hc6: s = 8'hb4;  8'hc7: s = 8'hc6;
            8'hc8: s = 8'he8;  8'hc9: s = 8'hdd;  8'hca: s = 8'h74;  8'hcb: s = 8'h1f;
            8'hcc: s = 8'h4b;  8'hcd: s = 8'hbd;  8'hce: s = 8'h8b;  8'hcf: s = 8'h8a;
            8'hd0: s = 8'h70;  8'hd1: s = 8'h3e;  8'hd2: s = 8'hb5;  8'hd3: s = 8'h66;
            8'hd4: s = 8'h48;  8'hd5: s = 8'h03;  8'hd6: s = 8'hf6;  8'hd7: s = 8'h0e;
            8'hd8: s = 8'h61;  8'hd9: s = 8'h35;  8'hda: s = 8'h57;  8'hdb: s = 8'hb9;
            8'hdc: s = 8'h86;  8'hdd: s = 8'hc1;  8'hde: s = 8'h1d;  8'hdf: s = 8'h9e;
            8'he0: s = 8'he1;  8'he1: s = 8'hf8;  8'he2: s = 8'h98;  8'he3: s = 8'h11;
            8'he4: s = 8'h69;  8'he5: s = 8'hd9;  8'he6: s = 8'h8e;  8'he7: s = 8'h94;
            8'he8: s = 8'h9b;  8'he9: s = 8'h1e;  8'hea: s = 8'h87;  8'heb: s = 8'he9;
            8'hec: s = 8'hce;  8'hed: s = 8'h55;  8'hee: s = 8'h28;  8'hef: s = 8'hdf;
            8'hf0: s = 8'h8c;  8'hf1: s = 8'ha1;  8'hf2: s = 8'h89;  8'hf3: s = 8'h0d;
            8'hf4: s = 8'hbf;  8'hf5: s = 8'he6;  8'hf6: s = 8'h42;  8'hf7: s = 8'h68;
            8'hf8: s = 8'h41;  8'hf9: s = 8'h99;  8'hfa: s = 8'h2d;  8'hfb: s = 8'h0f;
            8'hfc: s = 8'hb0;  8'hfd: s = 8'h54;  8'hfe: s = 8'hbb;  8'hff: s = 8'h16;
        endcase
        return s;
    endfunction

    function automatic byte_t xtime(input byte_t b);
        return {b[6:0], 1'b0} ^ (b[7] ? 8'h1b : 8'h00);
    endfunction

    function automatic word_t mix_column(input word_t c);
        byte_t a0, a1, a2, a3;
        {a0, a1, a2, a3} = c;
        return {xtime(a0) ^ (xtime(a1) ^ a1) ^ a2 ^ a3,
                a0 ^ xtime(a1) ^ (xtime(a2) ^ a2) ^ a3,
                a0 ^ a1 ^ xtime(a2) ^ (xtime(a3) ^ a3),
                (xtime(a0) ^ a0) ^ a1 ^ a2 ^ xtime(a3)};
    endfunction

    function automatic state_t sub_bytes(input state_t s);
        foreach (s[i]) s[i] = sbox(s[i]);
        return s;
    endfunction

    // Row r of the state (bytes r, r+4, r+8, r+12 counted from the first) turns left by r.
    function automatic state_t shift_rows(input state_t s);
        state_t o;
        for (int c = 0; c < 4; c++)
            for (int r = 0; r < 4; r++)
                o[15 - (4 * c + r)] = s[15 - (4 * ((c + r) % 4) + r)];
        return o;
    endfunction

    function automatic state_t mix_columns(input state_t s);
        state_t o;
        for (int c = 0; c < 4; c++) o[15 - 4 * c -: 4] = mix_column(s[15 - 4 * c -: 4]);
        return o;
    endfunction

    localparam byte_t RCON [10] = '{8'h01, 8'h02, 8'h04, 8'h08, 8'h10, 8'h20, 8'h40, 8'h80, 8'h1b, 8'h36};

    function automatic state_t next_key(input state_t k, input int unsigned round);
        word_t w [4];
        word_t t;
        for (int i = 0; i < 4; i++) w[i] = k[15 - 4 * i -: 4];
        t = {sbox(w[3][23:16]) ^ RCON[round], sbox(w[3][15:8]), sbox(w[3][7:0]), sbox(w[3][31:24])};
        w[0] ^= t;
        w[1] ^= w[0];
        w[2] ^= w[1];
        w[3] ^= w[2];
        return {w[0], w[1], w[2], w[3]};
    endfunction

    localparam word_t SHA256_K [0:63] = '{
        32'h428a2f98, 32'h71374491, 32'hb5c0fbcf, 32'he9b5dba5,
        32'h3956c25b, 32'h59f111f1, 32'h923f82a4, 32'hab1c5ed5,
        32'hd807aa98, 32'h12835b01, 32'h243185be, 32'h550c7dc3,
        32'h72be5d74, 32'h80deb1fe, 32'h9bdc06a7, 32'hc19bf174,
        32'he49b69c1, 32'hefbe4786, 32'h0fc19dc6, 32'h240ca1cc,
        32'h2de92c6f, 32'h4a7484aa, 32'h5cb0a9dc, 32'h76f988da,
        32'h983e5152, 32'ha831c66d, 32'hb00327c8, 32'hbf597fc7,
        32'hc6e00bf3, 32'hd5a79147, 32'h06ca6351, 32'h14292967,
        32'h27b70a85, 32'h2e1b2138, 32'h4d2c6dfc, 32'h53380d13,
        32'h650a7354, 32'h766a0abb, 32'h81c2c92e, 32'h92722c85,
        32'ha2bfe8a1, 32'ha81a664b, 32'hc24b8b70, 32'hc76c51a3,
        32'hd192e819, 32'hd6990624, 32'hf40e3585, 32'h106aa070,
        32'h19a4c116, 32'h1e376c08, 32'h2748774c, 32'h34b0bcb5,
        32'h391c0cb3, 32'h4ed8aa4a, 32'h5b9cca4f, 32'h682e6ff3,
        32'h748f82ee, 32'h78a5636f, 32'h84c87814, 32'h8cc70208,
        32'h90befffa, 32'ha4506ceb, 32'hbef9a3f7, 32'hc67178f2
    };
    localparam word_t SHA256_H0 [8] = '{32'h6a09e667, 32'hbb67ae85, 32'h3c6ef372, 32'ha54ff53a, 32'h510e527f, 32'h9b05688c, 32'h1f83d9ab, 32'h5be0cd19};

    function automatic word_t rotr(input word_t x, input int unsigned n);
        return (x >> n) | (x << (32 - n));
    endfunction

    typedef struct packed { word_t a, b, c, d; } quad_t;

    function automatic quad_t chacha_qr(input quad_t q);
        q.a += q.b; q.d ^= q.a; q.d = {q.d[15:0], q.d[31:16]};
        q.c += q.d; q.b ^= q.c; q.b = {q.b[19:0], q.b[31:20]};
        q.a += q.b; q.d ^= q.a; q.d = {q.d[23:0], q.d[31:24]};
        q.c += q.d; q.b ^= q.c; q.b = {q.b[24:0], q.b[31:25]};
        return q;
    endfunction
endpackage

module aes128_iter import crypto_pkg::*; (
    input  logic   clk,
    input  logic   rst_n,
    input  logic   start,
    input  state_t key,
    input  state_t block,
    output logic   done,
    output state_t result
);
    state_t           st, rk;
    logic [3:0]       round;
    logic             busy;

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            busy  <= 1'b0;
            done  <= 1'b0;
            round <= '0;
            st    <= '0;
            rk    <= '0;
        end else begin
            done <= 1'b0;
            if (start && !busy) begin
                st    <= block ^ key;
                rk    <= next_key(key, 0);
                round <= 4'd1;
                busy  <= 1'b1;
            end else if (busy) begin
                if (round == 4'd10) begin
                    st   <= shift_rows(sub_bytes(st)) ^ rk;
                    busy <= 1'b0;
                    done <= 1'b1;
                end else begin
                    st <= mix_columns(shift_rows(sub_bytes(st))) ^ rk;
                    rk <= next_key(rk, round);
                    round <= round + 4'd1;
                end
            end
        end
    end
    assign result = st;
endmodule

module sha256_rounds import crypto_pkg::*; (
    input  logic          clk,
    input  logic          rst_n,
    input  logic          init,
    input  logic          load,
    input  word_t [15:0]  block,
    output logic          ready,
    output word_t [7:0]   digest
);
    word_t       w [16];
    word_t       a, b, c, d, e, f, g, h;
    word_t       hash [8];
    logic [6:0]  t;
    logic        running;

    function automatic word_t big_sigma0(word_t x); return rotr(x, 2) ^ rotr(x, 13) ^ rotr(x, 22); endfunction
    function automatic word_t big_sigma1(word_t x); return rotr(x, 6) ^ rotr(x, 11) ^ rotr(x, 25); endfunction
    function automatic word_t small_sigma0(word_t x); return rotr(x, 7) ^ rotr(x, 18) ^ (x >> 3); endfunction
    function automatic word_t small_sigma1(word_t x); return rotr(x, 17) ^ rotr(x, 19) ^ (x >> 10); endfunction

    word_t t1, t2, w_next;
    always_comb begin
        t1 = h + big_sigma1(e) + ((e & f) ^ (~e & g)) + SHA256_K[t[5:0]] + w[0];
        t2 = big_sigma0(a) + ((a & b) ^ (a & c) ^ (b & c));
        w_next = small_sigma1(w[14]) + w[9] + small_sigma0(w[1]) + w[0];
    end

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            running <= 1'b0;
            t <= '0;
            hash <= SHA256_H0;
            {a, b, c, d, e, f, g, h} <= '0;
            w <= '{default: '0};
        end else if (init) begin
            hash <= SHA256_H0;
        end else if (load && !running) begin
            for (int i = 0; i < 16; i++) w[i] <= block[15 - i];
            {a, b, c, d, e, f, g, h} <= {hash[0], hash[1], hash[2], hash[3], hash[4], hash[5], hash[6], hash[7]};
            t <= '0;
            running <= 1'b1;
        end else if (running) begin
            {a, b, c, d, e, f, g, h} <= {t1 + t2, a, b, c, d + t1, e, f, g};
            w[0:14] <= w[1:15];
            w[15] <= w_next;
            t <= t + 7'd1;
            if (t == 7'd63) begin
                running <= 1'b0;
                hash[0] <= hash[0] + t1 + t2;
                hash[1] <= hash[1] + a;
                hash[2] <= hash[2] + b;
                hash[3] <= hash[3] + c;
                hash[4] <= hash[4] + d + t1;
                hash[5] <= hash[5] + e;
                hash[6] <= hash[6] + f;
                hash[7] <= hash[7] + g;
            end
        end
    end

    assign ready = !running;
    for (genvar i = 0; i < 8; i++) begin : g_digest
        assign digest[7 - i] = hash[i];
    end
endmodule

module chacha_core import crypto_pkg::*; (
    input  logic          clk,
    input  logic          start,
    input  word_t [15:0]  state_in,
    output word_t [15:0]  state_out,
    output logic          done
);
    word_t [15:0] x;
    logic  [4:0]  dround;
    logic         busy = 1'b0;

    function automatic word_t [15:0] double_round(input word_t [15:0] s);
        quad_t q;
        // columns, then diagonals
        for (int i = 0; i < 4; i++) begin
            q = chacha_qr('{s[i], s[4 + i], s[8 + i], s[12 + i]});
            {s[i], s[4 + i], s[8 + i], s[12 + i]} = q;
        end
        for (int i = 0; i < 4; i++) begin
            q = chacha_qr('{s[i], s[4 + (i + 1) % 4], s[8 + (i + 2) % 4], s[12 + (i + 3) % 4]});
            {s[i], s[4 + (i + 1) % 4], s[8 + (i + 2) % 4], s[12 + (i + 3) % 4]} = q;
        end
        return s;
    endfunction

    always_ff @(posedge clk) begin
        done <= 1'b0;
        if (start && !busy) begin
            x <= state_in;
            dround <= '0;
            busy <= 1'b1;
        end else if (busy) begin
            x <= double_round(x);
            dround <= dround + 5'd1;
            if (dround == 5'd9) begin
                busy <= 1'b0;
                done <= 1'b1;
            end
        end
    end

    always_comb
        foreach (state_out[i]) state_out[i] = x[i] + state_in[i];
endmodule
