// A link training state machine of a serial interconnect: states as an enum with explicit
// one-hot-like encodings stepped through by .next() for the linear part of the sequence,
// timeouts in microseconds converted to clock counts from a real-valued clock parameter,
// ordered-set detection counting consecutive matches, lane polarity inversion per lane in a
// generate loop, and unique0 and priority cases in the next-state logic.
package lts_pkg;
    typedef enum logic [3:0] {
        DETECT_QUIET  = 4'h0,
        DETECT_ACTIVE = 4'h1,
        POLL_ACTIVE   = 4'h2,
        POLL_CONFIG   = 4'h3,
        CFG_LINKWIDTH = 4'h4,
        CFG_LANENUM   = 4'h5,
        CFG_COMPLETE  = 4'h6,
        CFG_IDLE      = 4'h7,
        L0            = 4'h8,
        RECOVERY      = 4'h9,
        HOT_RESET     = 4'hA,
        DISABLED      = 4'hB
    } ltssm_e;

    typedef enum logic [1:0] { OS_NONE, OS_TS1, OS_TS2, OS_IDLE } os_e;

    // The state after a successful step of the training sequence.
    function automatic ltssm_e advance(ltssm_e s);
        unique0 case (s)
            CFG_IDLE: return L0;
            L0:       return L0;
            default:  return s.next();
        endcase
        return s;
    endfunction
endpackage

module lts_fsm
    import lts_pkg::*;
#(
    parameter int  LANES         = 4,
    parameter real CLK_MHZ       = 125.0,
    parameter real QUIET_US      = 12000.0,
    parameter real POLL_US       = 24000.0,
    parameter real CFG_US        = 2000.0,
    parameter int  TS_TO_ADVANCE = 8
) (
    input  logic             clk,
    input  logic             rst_n,
    input  logic [LANES-1:0] rx_detected,
    input  logic [LANES-1:0] rx_electrical_idle,
    input  os_e              rx_os [LANES],
    input  logic [LANES-1:0] rx_inverted,
    input  logic             hot_reset_req,
    input  logic             disable_req,
    output ltssm_e           state,
    output os_e              tx_os,
    output logic [LANES-1:0] lane_polarity,
    output logic [LANES-1:0] active_lanes,
    output logic             link_up
);
    localparam longint QUIET_CYC = longint'(QUIET_US * CLK_MHZ);
    localparam longint POLL_CYC  = longint'(POLL_US * CLK_MHZ);
    localparam longint CFG_CYC   = longint'(CFG_US * CLK_MHZ);
    localparam int     TMR_W     = $clog2(POLL_CYC + 1);

    logic [TMR_W-1:0]  timer;
    logic [3:0]        ts_count [LANES];
    logic [LANES-1:0]  lane_ok;
    logic              timeout;
    ltssm_e            next;

    // A lane is trained once it has seen enough consecutive ordered sets of the kind the
    // present state waits for.
    for (genvar l = 0; l < LANES; l++) begin : g_lane
        os_e want;
        assign want = state inside {POLL_CONFIG, CFG_COMPLETE} ? OS_TS2 :
                      state == CFG_IDLE ? OS_IDLE : OS_TS1;

        always_ff @(posedge clk or negedge rst_n) begin
            if (!rst_n) begin
                ts_count[l]      <= '0;
                lane_polarity[l] <= 1'b0;
            end else begin
                if (rx_os[l] == want && ts_count[l] != 4'(TS_TO_ADVANCE)) ts_count[l] <= ts_count[l] + 1'b1;
                else if (rx_os[l] != want) ts_count[l] <= '0;
                if (state == POLL_ACTIVE && rx_inverted[l]) lane_polarity[l] <= ~lane_polarity[l];
                if (state == DETECT_QUIET) ts_count[l] <= '0;
            end
        end

        assign lane_ok[l] = ts_count[l] == 4'(TS_TO_ADVANCE);
    end

    always_comb begin
        unique case (state)
            DETECT_QUIET:                 timeout = timer >= TMR_W'(QUIET_CYC);
            POLL_ACTIVE, POLL_CONFIG:     timeout = timer >= TMR_W'(POLL_CYC);
            CFG_LINKWIDTH, CFG_LANENUM,
            CFG_COMPLETE, CFG_IDLE:       timeout = timer >= TMR_W'(CFG_CYC);
            default:                      timeout = 1'b0;
        endcase
    end

    always_comb begin
        next = state;
        priority if (disable_req) begin
            next = DISABLED;
        end else if (hot_reset_req && state == L0) begin
            next = HOT_RESET;
        end else begin
            case (state)
                DETECT_QUIET:  if (timeout || |rx_detected) next = DETECT_ACTIVE;
                DETECT_ACTIVE: next = |rx_detected ? POLL_ACTIVE : DETECT_QUIET;
                POLL_ACTIVE, POLL_CONFIG, CFG_LINKWIDTH, CFG_LANENUM, CFG_COMPLETE, CFG_IDLE:
                    if (|(lane_ok & active_lanes)) next = advance(state);
                    else if (timeout) next = DETECT_QUIET;
                L0:            if (&(rx_electrical_idle & active_lanes)) next = RECOVERY;
                RECOVERY:      if (|lane_ok) next = CFG_IDLE;
                HOT_RESET, DISABLED: if (!disable_req && !hot_reset_req) next = DETECT_QUIET;
                default:       next = DETECT_QUIET;
            endcase
        end
    end

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            state        <= DETECT_QUIET;
            timer        <= '0;
            active_lanes <= '0;
        end else begin
            state <= next;
            timer <= next != state ? '0 : timer + (timer != '1);
            if (state == DETECT_ACTIVE) active_lanes <= rx_detected;
            // Link width: the widest power of two of lanes in a row from lane 0.
            if (state == CFG_LINKWIDTH) begin
                automatic logic [LANES-1:0] w = '0;
                for (int n = LANES; n >= 1; n /= 2) begin
                    automatic logic [LANES-1:0] mask = LANES'((1 << n) - 1);
                    if ((active_lanes & mask) == mask && w == '0) w = mask;
                end
                active_lanes <= w;
            end
        end
    end

    always_comb begin
        unique case (state)
            POLL_ACTIVE, CFG_LINKWIDTH, CFG_LANENUM, RECOVERY, HOT_RESET: tx_os = OS_TS1;
            POLL_CONFIG, CFG_COMPLETE:                                    tx_os = OS_TS2;
            CFG_IDLE, L0:                                                 tx_os = OS_IDLE;
            default:                                                      tx_os = OS_NONE;
        endcase
    end

    assign link_up = state == L0;
endmodule
