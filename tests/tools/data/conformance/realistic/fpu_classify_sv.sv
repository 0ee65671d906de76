// Single-precision floating-point helpers as small FPU front ends use them: an IEEE-754 word
// viewed through a packed union of a raw vector and a sign/exponent/mantissa struct, a
// classification into the ten classes as a one-hot struct, comparison and min/max with the
// signalling rules, conversion to integer with saturation, and leading-zero counting in a
// function with an early `return` from inside a loop.
package fpu_pkg;
  localparam int unsigned ExpW = 8;
  localparam int unsigned ManW = 23;
  localparam int unsigned Bias = 127;

  typedef struct packed {
    logic            sign;
    logic [ExpW-1:0] exponent;
    logic [ManW-1:0] mantissa;
  } fp32_t;

  typedef union packed {
    logic [31:0] raw;
    fp32_t       f;
  } fp32_u;

  typedef struct packed {
    logic quiet_nan, sig_nan, pos_inf, pos_norm, pos_subnorm, pos_zero, neg_zero, neg_subnorm, neg_norm, neg_inf;
  } fp_class_t;

  typedef struct packed { logic nv, dz, of, uf, nx; } fflags_t;

  localparam fp32_t CanonicalNaN = '{sign: 1'b0, exponent: '1, mantissa: 23'h40_0000};

  function automatic fp_class_t classify(input fp32_t x);
    fp_class_t c;
    logic exp_ones, exp_zero, man_zero;
    exp_ones = &x.exponent;
    exp_zero = ~|x.exponent;
    man_zero = ~|x.mantissa;
    c = '0;
    c.quiet_nan   = exp_ones && !man_zero && x.mantissa[ManW-1];
    c.sig_nan     = exp_ones && !man_zero && !x.mantissa[ManW-1];
    c.pos_inf     = exp_ones && man_zero && !x.sign;
    c.neg_inf     = exp_ones && man_zero && x.sign;
    c.pos_norm    = !exp_ones && !exp_zero && !x.sign;
    c.neg_norm    = !exp_ones && !exp_zero && x.sign;
    c.pos_subnorm = exp_zero && !man_zero && !x.sign;
    c.neg_subnorm = exp_zero && !man_zero && x.sign;
    c.pos_zero    = exp_zero && man_zero && !x.sign;
    c.neg_zero    = exp_zero && man_zero && x.sign;
    return c;
  endfunction

  function automatic int unsigned lead_zeros(input logic [ManW:0] v);
    for (int i = ManW; i >= 0; i--)
      if (v[i]) return unsigned'(ManW - i);
    return ManW + 1;
  endfunction

  function automatic logic is_nan(input fp_class_t c);
    return c.quiet_nan | c.sig_nan;
  endfunction
endpackage

module fpu_cmp import fpu_pkg::*; (
  input  fp32_u       a_i,
  input  fp32_u       b_i,
  input  logic [2:0]  op_i,      // 0: eq, 1: lt, 2: le, 3: min, 4: max
  output logic [31:0] result_o,
  output fflags_t     flags_o
);
  fp_class_t ca, cb;
  logic a_lt_b, equal, either_nan, either_snan;

  assign ca = classify(a_i.f);
  assign cb = classify(b_i.f);
  assign either_nan  = is_nan(ca) || is_nan(cb);
  assign either_snan = ca.sig_nan || cb.sig_nan;
  assign equal = (a_i.raw == b_i.raw) || ((ca.pos_zero | ca.neg_zero) && (cb.pos_zero | cb.neg_zero));

  always_comb begin
    unique case ({a_i.f.sign, b_i.f.sign})
      2'b01:   a_lt_b = 1'b0;
      2'b10:   a_lt_b = !equal;
      2'b00:   a_lt_b = a_i.raw[30:0] < b_i.raw[30:0];
      default: a_lt_b = a_i.raw[30:0] > b_i.raw[30:0];
    endcase
  end

  always_comb begin
    result_o = '0;
    flags_o  = '0;
    unique case (op_i)
      3'd0: begin
        result_o[0] = !either_nan && equal;
        flags_o.nv  = either_snan;
      end
      3'd1, 3'd2: begin
        result_o[0] = !either_nan && (a_lt_b || (op_i == 3'd2 && equal));
        flags_o.nv  = either_nan;
      end
      3'd3, 3'd4: begin
        flags_o.nv = either_snan;
        if (is_nan(ca) && is_nan(cb)) result_o = CanonicalNaN;
        else if (is_nan(ca))          result_o = b_i.raw;
        else if (is_nan(cb))          result_o = a_i.raw;
        else                          result_o = (a_lt_b ^ (op_i == 3'd4)) ? a_i.raw : b_i.raw;
      end
      default: result_o = {22'b0, classify(a_i.f)};
    endcase
  end
endmodule

module fpu_to_int import fpu_pkg::*; (
  input  fp32_u              a_i,
  input  logic               signed_i,
  output logic signed [31:0] int_o,
  output fflags_t            flags_o
);
  fp_class_t c;
  logic [ManW:0] significand;
  int            unbiased;
  logic [63:0]   shifted;
  logic          inexact, too_big;

  assign c = classify(a_i.f);
  assign significand = {|a_i.f.exponent, a_i.f.mantissa};
  assign unbiased = int'(a_i.f.exponent) - int'(Bias);

  always_comb begin
    shifted = '0;
    inexact = 1'b0;
    if (unbiased >= 0 && unbiased < 40) begin
      shifted = {40'b0, significand} << unbiased;
      inexact = |shifted[ManW-1:0];
      shifted = shifted >> ManW;
    end else if (unbiased < 0) begin
      inexact = !(c.pos_zero || c.neg_zero);
    end
  end

  always_comb begin
    flags_o = '0;
    too_big = signed_i ? (shifted > 64'h7fff_ffff + a_i.f.sign) : (shifted > 64'hffff_ffff || (a_i.f.sign && shifted != 0));
    if (is_nan(c) || (c.pos_inf | c.neg_inf) || unbiased >= 40 || too_big) begin
      flags_o.nv = 1'b1;
      if (is_nan(c) || !a_i.f.sign) int_o = signed_i ? 32'sh7fff_ffff : -32'sd1;
      else                          int_o = signed_i ? -32'sh8000_0000 : 32'sd0;
    end else begin
      flags_o.nx = inexact;
      int_o = a_i.f.sign ? -$signed(shifted[31:0]) : $signed(shifted[31:0]);
    end
  end
endmodule

module fpu_norm import fpu_pkg::*; (
  input  fp32_u       a_i,
  output logic [7:0]  shift_o,
  output fp32_u       norm_o
);
  // Subnormals are normalised into a wider exponent for the datapath that follows.
  int unsigned lz;
  assign lz = lead_zeros({1'b0, a_i.f.mantissa});
  always_comb begin
    norm_o  = a_i;
    shift_o = '0;
    if (a_i.f.exponent == '0 && a_i.f.mantissa != '0) begin
      shift_o = 8'(lz);
      norm_o.f.mantissa = a_i.f.mantissa << lz;
    end
  end
endmodule
