// A motor-control loop: a PID controller whose gains and state are packed structs with signed
// members, anti-windup clamping of the integrator, a quadrature decoder for the position
// feedback, a fault monitor whose inputs are ranked by a priority casez, and a centre-aligned
// PWM driven from the controller output.
package pid_pkg;
    typedef struct packed {
        logic signed [15:0] kp;
        logic signed [15:0] ki;
        logic signed [15:0] kd;
        logic        [3:0]  shift;    // gains are in Q(16-shift).shift
    } gains_t;

    typedef struct packed signed {
        logic signed [31:0] integ;
        logic signed [15:0] prev_err;
    } pid_state_t;

    typedef enum logic [2:0] {
        FLT_NONE    = 3'd0,
        FLT_OVERCUR = 3'd1,
        FLT_OVERTMP = 3'd2,
        FLT_STALL   = 3'd3,
        FLT_ENCODER = 3'd4
    } fault_e;

    localparam logic signed [31:0] INTEG_MAX = 32'sd1 <<< 24;
    localparam logic signed [31:0] INTEG_MIN = -(32'sd1 <<< 24);
    localparam logic signed [15:0] OUT_MAX   = 16'sd32000;
    localparam logic signed [15:0] OUT_MIN   = -16'sd32000;

    function automatic logic signed [15:0] clamp16(logic signed [47:0] v);
        if (v > OUT_MAX) return OUT_MAX;
        if (v < OUT_MIN) return OUT_MIN;
        return v[15:0];
    endfunction
endpackage

module pid_core
    import pid_pkg::*;
(
    input  logic               clk,
    input  logic               rst_n,
    input  logic               tick,
    input  gains_t             gains,
    input  logic signed [15:0] setpoint,
    input  logic signed [15:0] measured,
    output logic signed [15:0] control,
    output logic               saturated
);
    pid_state_t st_q, st_d;
    logic signed [15:0] err;
    logic signed [47:0] p_term, i_term, d_term, sum;

    always_comb begin
        err    = setpoint - measured;
        st_d   = st_q;
        st_d.integ = st_q.integ + err;
        // Anti-windup: the integrator stops at its limits.
        if (st_d.integ > INTEG_MAX) st_d.integ = INTEG_MAX;
        else if (st_d.integ < INTEG_MIN) st_d.integ = INTEG_MIN;
        st_d.prev_err = err;
        p_term = gains.kp * err;
        i_term = gains.ki * st_d.integ;
        d_term = gains.kd * (err - st_q.prev_err);
        sum    = (p_term + i_term + d_term) >>> gains.shift;
    end

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            st_q      <= '{default: '0};
            control   <= '0;
            saturated <= 1'b0;
        end else if (tick) begin
            st_q      <= st_d;
            control   <= clamp16(sum);
            saturated <= clamp16(sum) != sum[15:0] || sum > OUT_MAX || sum < OUT_MIN;
        end
    end
endmodule

module pid_quad_decoder #(
    parameter int unsigned FILTER = 3
) (
    input  logic               clk,
    input  logic               rst_n,
    input  logic               enc_a,
    input  logic               enc_b,
    output logic signed [15:0] position,
    output logic               illegal
);
    logic [FILTER-1:0] fa, fb;
    logic a_q, b_q, a_s, b_s;

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            fa <= '0; fb <= '0; a_s <= 1'b0; b_s <= 1'b0; a_q <= 1'b0; b_q <= 1'b0;
            position <= '0; illegal <= 1'b0;
        end else begin
            fa <= {fa[FILTER-2:0], enc_a};
            fb <= {fb[FILTER-2:0], enc_b};
            // A level is taken only when the filter holds it for every stage.
            if (&fa) a_s <= 1'b1; else if (~|fa) a_s <= 1'b0;
            if (&fb) b_s <= 1'b1; else if (~|fb) b_s <= 1'b0;
            a_q <= a_s;
            b_q <= b_s;
            illegal <= 1'b0;
            case ({a_q, b_q, a_s, b_s})
                4'b0001, 4'b0111, 4'b1110, 4'b1000: position <= position + 1'sb1;
                4'b0010, 4'b1011, 4'b1101, 4'b0100: position <= position - 1'sb1;
                4'b0011, 4'b1100, 4'b0110, 4'b1001: illegal  <= 1'b1;
                default: ;
            endcase
        end
    end
endmodule

module pid_fault_mon
    import pid_pkg::*;
(
    input  logic        clk,
    input  logic        rst_n,
    input  logic        overcurrent,
    input  logic        overtemp,
    input  logic        stalled,
    input  logic        enc_error,
    input  logic        clear,
    output fault_e      fault,
    output logic        trip
);
    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            fault <= FLT_NONE;
        end else if (clear) begin
            fault <= FLT_NONE;
        end else if (fault == FLT_NONE) begin
            // The most severe input present is latched.
            priority casez ({overcurrent, overtemp, stalled, enc_error})
                4'b1???: fault <= FLT_OVERCUR;
                4'b01??: fault <= FLT_OVERTMP;
                4'b001?: fault <= FLT_STALL;
                4'b0001: fault <= FLT_ENCODER;
                4'b0000: ;
            endcase
        end
    end

    assign trip = fault != FLT_NONE;
endmodule

module pid_center_pwm #(
    parameter int unsigned PERIOD = 1000
) (
    input  logic               clk,
    input  logic               rst_n,
    input  logic signed [15:0] level,
    input  logic               enable,
    output logic               pwm_h,
    output logic               pwm_l,
    output logic               tick
);
    localparam int unsigned CW = $clog2(PERIOD + 1);
    logic [CW-1:0] cnt;
    logic          down;
    logic [CW-1:0] compare;

    // Map -32768..32767 onto 0..PERIOD.
    assign compare = CW'((32'(level) + 32768) * PERIOD / 65536);

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            cnt  <= '0;
            down <= 1'b0;
        end else begin
            if (!down && cnt == CW'(PERIOD - 1)) down <= 1'b1;
            else if (down && cnt == CW'(1)) down <= 1'b0;
            cnt <= down ? cnt - 1'b1 : cnt + 1'b1;
        end
    end

    assign tick  = !down && cnt == '0;
    assign pwm_h = enable && cnt < compare;
    assign pwm_l = enable && !pwm_h;
endmodule

module pid_drive
    import pid_pkg::*;
(
    input  logic               clk,
    input  logic               rst_n,
    input  gains_t             gains,
    input  logic signed [15:0] target,
    input  logic               enc_a,
    input  logic               enc_b,
    input  logic               overcurrent,
    input  logic               overtemp,
    input  logic               fault_clear,
    output logic               pwm_h,
    output logic               pwm_l,
    output fault_e             fault
);
    logic signed [15:0] position, control;
    logic               sat, enc_bad, trip, tick;
    logic [7:0]         stall_cnt;

    pid_quad_decoder u_qd (.clk, .rst_n, .enc_a, .enc_b, .position, .illegal(enc_bad));
    pid_core u_pid (.clk, .rst_n, .tick, .gains, .setpoint(target), .measured(position),
                    .control, .saturated(sat));
    pid_center_pwm #(.PERIOD(500)) u_pwm (.clk, .rst_n, .level(control), .enable(!trip),
                                         .pwm_h, .pwm_l, .tick);
    pid_fault_mon u_flt (.clk, .rst_n, .overcurrent, .overtemp, .stalled(&stall_cnt),
                         .enc_error(enc_bad), .clear(fault_clear), .fault, .trip);

    // A saturated output with no movement for 255 control periods is a stall.
    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) stall_cnt <= '0;
        else if (tick) stall_cnt <= sat && position == u_pid.measured ? stall_cnt + (stall_cnt != '1) : '0;
    end
endmodule
