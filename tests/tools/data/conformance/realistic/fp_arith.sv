// A op_lo floating-point unit in the way FPGA soft-float cores write it: a parameterised format
// held in a packed struct, unpacking and classification functions, a leading-zero counter
// written as a priority encoder loop with break, an adder with alignment shift, sticky bit and
// round-to-nearest-even, a multiplier, and a two-stage pipeline wrapper choosing the operation.
`timescale 1ns / 1ps

package fp_pkg;
  localparam int EXP_W = 8;
  localparam int MAN_W = 23;
  localparam int BIAS = (1 << (EXP_W - 1)) - 1;

  typedef struct packed {
    logic             sign;
    logic [EXP_W-1:0] exp;
    logic [MAN_W-1:0] man;
  } fp_t;

  typedef enum logic [2:0] {
    FP_ZERO, FP_SUBNORMAL, FP_NORMAL, FP_INF, FP_QNAN, FP_SNAN
  } fp_class_e;

  typedef enum logic [1:0] {OP_ADD, OP_SUB, OP_MUL} fp_op_e;

  localparam fp_t QNAN = '{sign: 1'b0, exp: '1, man: {1'b1, {(MAN_W-1){1'b0}}}};

  function automatic fp_class_e classify(input fp_t a);
    if (a.exp == '0) return (a.man == '0) ? FP_ZERO : FP_SUBNORMAL;
    if (a.exp == '1) begin
      if (a.man == '0) return FP_INF;
      return a.man[MAN_W-1] ? FP_QNAN : FP_SNAN;
    end
    return FP_NORMAL;
  endfunction

  // Number of zeros above the first one of a value (its width when the value is zero).
  function automatic int unsigned lzc(input logic [MAN_W+3:0] v);
    lzc = MAN_W + 4;
    for (int i = MAN_W + 3; i >= 0; i--) begin
      if (v[i]) begin
        lzc = MAN_W + 3 - i;
        break;
      end
    end
  endfunction

  // Shift right keeping every bit shifted out as a sticky bit in bit 0.
  function automatic logic [MAN_W+3:0] shift_sticky(input logic [MAN_W+3:0] v, input int unsigned amount);
    logic sticky;
    if (amount > MAN_W + 3) return {{(MAN_W+3){1'b0}}, |v};
    sticky = 1'b0;
    for (int unsigned i = 0; i < amount; i++) sticky |= v[i];
    shift_sticky = v >> amount;
    shift_sticky[0] = shift_sticky[0] | sticky;
  endfunction

  // Round to nearest, ties to even, on a mantissa carrying guard, round and sticky bits.
  function automatic logic [MAN_W:0] round_rne(input logic [MAN_W+3:0] m, output logic carry);
    logic guard, round_bit, sticky, lsb, up;
    lsb       = m[3];
    guard     = m[2];
    round_bit = m[1];
    sticky    = m[0];
    up        = guard & (round_bit | sticky | lsb);
    {carry, round_rne} = {1'b0, m[MAN_W+3:3]} + up;
  endfunction
endpackage

module fp_add
  import fp_pkg::*;
(
  input  fp_t  a,
  input  fp_t  b,
  input  logic sub,
  output fp_t  y
);
  fp_t op_hi, op_lo;
  logic [EXP_W:0] exp_diff;
  logic [MAN_W+3:0] man_big, man_small, sum;
  logic carry, sign_lo, round_carry;
  int unsigned lz;
  logic [EXP_W+1:0] exp_out;
  logic [MAN_W:0] rounded;

  always_comb begin
    fp_t bb;
    bb      = b;
    bb.sign = b.sign ^ sub;
    if ({a.exp, a.man} >= {bb.exp, bb.man}) begin
      op_hi   = a;
      op_lo = bb;
    end else begin
      op_hi   = bb;
      op_lo = a;
    end
    sign_lo = op_lo.sign;
    exp_diff   = {1'b0, op_hi.exp} - {1'b0, op_lo.exp};
    man_big    = {op_hi.exp != '0, op_hi.man, 3'b000};
    man_small  = shift_sticky({op_lo.exp != '0, op_lo.man, 3'b000}, exp_diff);
    if (op_hi.sign == sign_lo) {carry, sum} = {1'b0, man_big} + {1'b0, man_small};
    else {carry, sum} = {1'b0, man_big} - {1'b0, man_small};

    y = '0;
    unique if (classify(a) inside {FP_QNAN, FP_SNAN} || classify(b) inside {FP_QNAN, FP_SNAN}) y = QNAN;
    else if (classify(a) == FP_INF && classify(bb) == FP_INF && a.sign != bb.sign) y = QNAN;
    else if (classify(op_hi) == FP_INF) y = op_hi;
    else begin
      if (carry) begin
        sum     = shift_sticky(sum, 1);
        sum[MAN_W+3] = 1'b1;
        exp_out = op_hi.exp + 1'b1;
      end else begin
        lz      = lzc(sum);
        exp_out = (lz > op_hi.exp) ? '0 : op_hi.exp - lz;
        sum     = sum << ((lz > op_hi.exp) ? op_hi.exp : lz);
      end
      rounded = round_rne(sum, round_carry);
      if (round_carry) exp_out = exp_out + 1'b1;
      y.sign = (sum == '0) ? (a.sign & bb.sign) : op_hi.sign;
      if (exp_out >= {2'b00, {EXP_W{1'b1}}}) begin
        y.exp = '1;
        y.man = '0;
      end else begin
        y.exp = exp_out[EXP_W-1:0];
        y.man = rounded[MAN_W-1:0];
      end
    end
  end
endmodule

module fp_mul
  import fp_pkg::*;
(
  input  fp_t a,
  input  fp_t b,
  output fp_t y
);
  logic [2*MAN_W+1:0] product;
  logic signed [EXP_W+1:0] exp_sum;
  logic [MAN_W+3:0] man_norm;
  logic [MAN_W:0] rounded;
  logic round_carry;

  assign product = {a.exp != '0, a.man} * {b.exp != '0, b.man};

  always_comb begin
    exp_sum = $signed({2'b00, a.exp}) + $signed({2'b00, b.exp}) - BIAS;
    if (product[2*MAN_W+1]) begin
      man_norm = {product[2*MAN_W+1 -: MAN_W+3], |product[MAN_W-2:0]};
      exp_sum  = exp_sum + 1;
    end else begin
      man_norm = {product[2*MAN_W -: MAN_W+3], |product[MAN_W-3:0]};
    end
    rounded = round_rne(man_norm, round_carry);
    if (round_carry) exp_sum = exp_sum + 1;

    y.sign = a.sign ^ b.sign;
    case (1'b1)
      classify(a) inside {FP_QNAN, FP_SNAN}, classify(b) inside {FP_QNAN, FP_SNAN}: y = QNAN;
      (classify(a) == FP_INF && classify(b) == FP_ZERO), (classify(a) == FP_ZERO && classify(b) == FP_INF): y = QNAN;
      classify(a) == FP_INF, classify(b) == FP_INF: {y.exp, y.man} = {{EXP_W{1'b1}}, {MAN_W{1'b0}}};
      exp_sum <= 0: {y.exp, y.man} = '0;
      exp_sum >= (1 << EXP_W) - 1: {y.exp, y.man} = {{EXP_W{1'b1}}, {MAN_W{1'b0}}};
      default: {y.exp, y.man} = {exp_sum[EXP_W-1:0], rounded[MAN_W-1:0]};
    endcase
  end
endmodule

module fp_unit
  import fp_pkg::*;
(
  input  logic   clk,
  input  logic   rst_n,
  input  logic   in_valid,
  input  fp_op_e op,
  input  fp_t    a,
  input  fp_t    b,
  output logic   out_valid,
  output fp_t    result
);
  fp_t a_q, b_q, sum, prod;
  fp_op_e op_q;
  logic valid_q;

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      valid_q   <= 1'b0;
      out_valid <= 1'b0;
    end else begin
      valid_q   <= in_valid;
      out_valid <= valid_q;
    end

  always_ff @(posedge clk) begin
    if (in_valid) begin
      a_q  <= a;
      b_q  <= b;
      op_q <= op;
    end
    if (valid_q) result <= (op_q == OP_MUL) ? prod : sum;
  end

  fp_add u_add (.a(a_q), .b(b_q), .sub(op_q == OP_SUB), .y(sum));
  fp_mul u_mul (.a(a_q), .b(b_q), .y(prod));
endmodule
