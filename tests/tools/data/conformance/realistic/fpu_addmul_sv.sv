// A single-precision floating-point adder and multiplier: a package of packed sign/exponent/
// mantissa structs, a classifier with unique casez, a leading-zero count in a function with a
// loop left by return, rounding by an enum mode tested with inside, and a two-stage pipeline
// carrying a struct of flags.
package fpa_pkg;
    localparam int EXP_W  = 8;
    localparam int MAN_W  = 23;
    localparam int BIAS   = 2 ** (EXP_W - 1) - 1;

    typedef struct packed {
        logic             sign;
        logic [EXP_W-1:0] exponent;
        logic [MAN_W-1:0] mantissa;
    } fp_t;

    typedef enum logic [2:0] {
        RM_RNE = 3'b000,
        RM_RTZ = 3'b001,
        RM_RDN = 3'b010,
        RM_RUP = 3'b011,
        RM_RMM = 3'b100
    } round_e;

    typedef enum logic [2:0] { CL_ZERO, CL_SUB, CL_NORM, CL_INF, CL_QNAN, CL_SNAN } class_e;

    typedef struct packed {
        logic invalid;
        logic div_zero;
        logic overflow;
        logic underflow;
        logic inexact;
    } fflags_t;

    localparam fp_t CANON_NAN = '{sign: 1'b0, exponent: '1, mantissa: {1'b1, {(MAN_W-1){1'b0}}}};

    function automatic class_e classify(fp_t f);
        unique casez ({f.exponent == '0, f.exponent == '1, f.mantissa == '0, f.mantissa[MAN_W-1]})
            4'b1?1?: return CL_ZERO;
            4'b1?0?: return CL_SUB;
            4'b011?: return CL_INF;
            4'b01?1: return CL_QNAN;
            4'b0100: return CL_SNAN;
            default: return CL_NORM;
        endcase
    endfunction

    function automatic int unsigned lead_zeros(logic [MAN_W+3:0] v);
        for (int i = MAN_W + 3; i >= 0; i--)
            if (v[i]) return MAN_W + 3 - i;
        return MAN_W + 4;
    endfunction

    // Round a mantissa with guard, round and sticky bits; answers the carry out with it.
    function automatic logic [MAN_W+1:0] round_man(logic [MAN_W:0] m, logic g, logic r, logic s,
                                                  logic sign, round_e rm);
        logic up;
        case (rm)
            RM_RNE: up = g && (r || s || m[0]);
            RM_RTZ: up = 1'b0;
            RM_RDN: up = sign && (g || r || s);
            RM_RUP: up = !sign && (g || r || s);
            RM_RMM: up = g;
            default: up = 1'b0;
        endcase
        return {1'b0, m} + up;
    endfunction
endpackage

module fpa_add
    import fpa_pkg::*;
(
    input  logic    clk,
    input  logic    rst_n,
    input  logic    valid_i,
    input  fp_t     a_i,
    input  fp_t     b_i,
    input  logic    sub_i,
    input  round_e  rm_i,
    output logic    valid_o,
    output fp_t     sum_o,
    output fflags_t flags_o
);
    typedef struct packed {
        logic                 valid;
        logic                 sign;
        logic [EXP_W:0]       exponent;
        logic [MAN_W+3:0]     man;   // hidden bit, mantissa, guard, round, sticky
        logic                 special;
        fp_t                  special_val;
        fflags_t              flags;
        round_e               rm;
    } stage_t;

    stage_t s1_d, s1_q;

    always_comb begin
        automatic fp_t    greater, lesser;
        automatic class_e ca = classify(a_i), cb = classify(b_i);
        automatic logic   bsign = b_i.sign ^ sub_i;
        automatic int unsigned diff;
        automatic logic [MAN_W+3:0] mb, ms;
        s1_d       = '0;
        s1_d.valid = valid_i;
        s1_d.rm    = rm_i;
        if (ca inside {CL_QNAN, CL_SNAN} || cb inside {CL_QNAN, CL_SNAN}) begin
            s1_d.special       = 1'b1;
            s1_d.special_val   = CANON_NAN;
            s1_d.flags.invalid = ca == CL_SNAN || cb == CL_SNAN;
        end else if (ca == CL_INF && cb == CL_INF && a_i.sign != bsign) begin
            s1_d.special       = 1'b1;
            s1_d.special_val   = CANON_NAN;
            s1_d.flags.invalid = 1'b1;
        end else if (ca == CL_INF || cb == CL_INF) begin
            s1_d.special     = 1'b1;
            s1_d.special_val = ca == CL_INF ? a_i : '{sign: bsign, exponent: '1, mantissa: '0};
        end else begin
            if ({a_i.exponent, a_i.mantissa} >= {b_i.exponent, b_i.mantissa}) begin
                greater = a_i; lesser = '{sign: bsign, exponent: b_i.exponent, mantissa: b_i.mantissa};
            end else begin
                greater = '{sign: bsign, exponent: b_i.exponent, mantissa: b_i.mantissa}; lesser = a_i;
            end
            diff = greater.exponent - lesser.exponent;
            mb   = {greater.exponent != '0, greater.mantissa, 3'b000};
            ms   = {lesser.exponent != '0, lesser.mantissa, 3'b000};
            if (diff > MAN_W + 3) ms = {{(MAN_W+3){1'b0}}, |ms};
            else                  ms = (ms >> diff) | (|(ms & ((1 << diff) - 1)));
            s1_d.sign     = greater.sign;
            s1_d.exponent = {1'b0, greater.exponent};
            s1_d.man      = greater.sign == lesser.sign ? mb + ms : mb - ms;
        end
    end

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) s1_q <= '0;
        else        s1_q <= s1_d;
    end

    // Normalise and round.
    always_comb begin
        automatic int unsigned lz = lead_zeros(s1_q.man);
        automatic logic [MAN_W+3:0] norm = s1_q.man << lz;
        automatic logic [MAN_W+1:0] rounded;
        automatic logic [EXP_W:0]   e = s1_q.exponent - lz + 1;
        valid_o = s1_q.valid;
        flags_o = s1_q.flags;
        if (s1_q.special) begin
            sum_o = s1_q.special_val;
        end else if (s1_q.man == '0) begin
            sum_o = '{sign: s1_q.rm == RM_RDN, default: '0};
        end else begin
            rounded = round_man(norm[MAN_W+3:3], norm[2], norm[1], norm[0], s1_q.sign, s1_q.rm);
            if (rounded[MAN_W+1]) e++;
            flags_o.inexact  = |norm[2:0];
            flags_o.overflow = e >= (2 ** EXP_W) - 1;
            sum_o = flags_o.overflow ? '{sign: s1_q.sign, exponent: '1, mantissa: '0}
                                     : '{sign: s1_q.sign, exponent: e[EXP_W-1:0], mantissa: rounded[MAN_W-1:0]};
        end
    end
endmodule

module fpa_mul
    import fpa_pkg::*;
(
    input  fp_t     a_i,
    input  fp_t     b_i,
    input  round_e  rm_i,
    output fp_t     prod_o,
    output fflags_t flags_o
);
    logic [2*MAN_W+1:0] full;
    logic signed [EXP_W+1:0] e;
    logic [MAN_W+1:0] rounded;

    assign full = {a_i.exponent != '0, a_i.mantissa} * {b_i.exponent != '0, b_i.mantissa};

    always_comb begin
        flags_o = '0;
        e = $signed({2'b00, a_i.exponent}) + $signed({2'b00, b_i.exponent}) - BIAS;
        if (full[2*MAN_W+1]) begin
            e += 1;
            rounded = round_man(full[2*MAN_W+1 -: MAN_W+1], full[MAN_W], full[MAN_W-1], |full[MAN_W-2:0],
                                a_i.sign ^ b_i.sign, rm_i);
            flags_o.inexact = |full[MAN_W:0];
        end else begin
            rounded = round_man(full[2*MAN_W -: MAN_W+1], full[MAN_W-1], full[MAN_W-2], |full[MAN_W-3:0],
                                a_i.sign ^ b_i.sign, rm_i);
            flags_o.inexact = |full[MAN_W-1:0];
        end
        priority if (classify(a_i) inside {CL_QNAN, CL_SNAN} || classify(b_i) inside {CL_QNAN, CL_SNAN}) begin
            prod_o = CANON_NAN;
            flags_o.invalid = classify(a_i) == CL_SNAN || classify(b_i) == CL_SNAN;
        end else if (e >= 2 ** EXP_W - 1) begin
            prod_o = '{sign: a_i.sign ^ b_i.sign, exponent: '1, mantissa: '0};
            flags_o.overflow = 1'b1;
        end else if (e <= 0) begin
            prod_o = '{sign: a_i.sign ^ b_i.sign, default: '0};
            flags_o.underflow = 1'b1;
        end else begin
            prod_o = '{a_i.sign ^ b_i.sign, e[EXP_W-1:0], rounded[MAN_W-1:0]};
        end
    end
endmodule
