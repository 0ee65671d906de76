// A precision time protocol clock and timestamp unit: a seconds/nanoseconds time of day held
// in a packed struct with 48-bit seconds, a fractional-nanosecond increment derived from a real
// clock-period parameter and trimmed by a signed drift register, timestamp capture on
// start-of-frame events from several ports into per-port FIFOs of structs, and a one-pulse-
// per-second output with a programmable width.
package ptp_pkg;
    typedef struct packed {
        logic [47:0] sec;
        logic [29:0] ns;
        logic [15:0] frac;     // fractions of a nanosecond in 2^-16
    } tod_t;

    typedef struct packed {
        logic [1:0]  port;
        logic        is_tx;
        logic [15:0] seq_id;
        tod_t        ts;
    } stamp_t;

    localparam logic [29:0] NS_PER_SEC = 30'd1_000_000_000;

    // Adds a nanosecond increment (with fraction) to a time of day, carrying into seconds.
    function automatic tod_t tod_add(tod_t t, logic [45:0] inc);
        logic [46:0] sub = {1'b0, t.ns, t.frac} + {1'b0, inc};
        tod_t r = t;
        if (sub[46:16] >= {1'b0, NS_PER_SEC}) begin
            r.sec = t.sec + 1;
            sub   = sub - {1'b0, NS_PER_SEC, 16'h0};
        end
        r.ns   = sub[45:16];
        r.frac = sub[15:0];
        return r;
    endfunction
endpackage

module ptp_clock
    import ptp_pkg::*;
#(
    parameter real CLK_PERIOD_NS = 8.0
) (
    input  logic               clk,
    input  logic               rst_n,
    input  logic               set_time,
    input  tod_t               new_time,
    input  logic               adj_valid,
    input  logic signed [31:0] drift_ppb,
    input  logic [15:0]        pps_width_ms,
    output tod_t               now,
    output logic               pps
);
    // The nominal increment in 2^-16 ns.
    localparam longint unsigned NOMINAL = longint'(CLK_PERIOD_NS * 65536.0);

    logic signed [31:0] drift_q;
    logic [45:0]        inc;
    logic [31:0]        pps_cnt;
    logic [47:0]        last_sec;

    // A drift of d parts per billion changes the increment by NOMINAL * d / 1e9.
    always_comb begin
        automatic longint signed corr = (longint'(NOMINAL) * longint'(drift_q)) / 64'sd1_000_000_000;
        inc = 46'(longint'(NOMINAL) + corr);
    end

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            now      <= '0;
            drift_q  <= '0;
            pps      <= 1'b0;
            pps_cnt  <= '0;
            last_sec <= '0;
        end else begin
            if (adj_valid) drift_q <= drift_ppb;
            now <= set_time ? new_time : tod_add(now, inc);
            last_sec <= now.sec;
            if (now.sec != last_sec) begin
                pps     <= 1'b1;
                pps_cnt <= 32'(pps_width_ms) * 32'(longint'(1_000_000.0 / CLK_PERIOD_NS));
            end else if (pps_cnt != 0) begin
                pps_cnt <= pps_cnt - 1;
            end else begin
                pps <= 1'b0;
            end
        end
    end
endmodule

module ptp_stamper
    import ptp_pkg::*;
#(
    parameter int PORTS = 4,
    parameter int DEPTH = 4
) (
    input  logic               clk,
    input  logic               rst_n,
    input  tod_t               now,
    input  logic [PORTS-1:0]   sof,
    input  logic [PORTS-1:0]   sof_is_tx,
    input  logic [15:0]        seq_id [PORTS],
    input  logic               pop,
    input  logic [1:0]         pop_port,
    output stamp_t             head,
    output logic [PORTS-1:0]   nonempty,
    output logic [PORTS-1:0]   overflow
);
    localparam int PW = $clog2(DEPTH);

    stamp_t        fifo  [PORTS][DEPTH];
    logic [PW-1:0] wr    [PORTS];
    logic [PW-1:0] rd    [PORTS];
    logic [PW:0]   level [PORTS];

    for (genvar p = 0; p < PORTS; p++) begin : g_port
        wire do_pop = pop && pop_port == 2'(p) && level[p] != 0;

        always_ff @(posedge clk or negedge rst_n) begin
            if (!rst_n) begin
                wr[p]       <= '0;
                rd[p]       <= '0;
                level[p]    <= '0;
                overflow[p] <= 1'b0;
            end else begin
                if (sof[p]) begin
                    if (level[p] == DEPTH) begin
                        overflow[p] <= 1'b1;
                    end else begin
                        fifo[p][wr[p]] <= '{port: 2'(p), is_tx: sof_is_tx[p], seq_id: seq_id[p], ts: now};
                        wr[p]          <= wr[p] + 1'b1;
                    end
                end
                if (do_pop) rd[p] <= rd[p] + 1'b1;
                level[p] <= level[p] + (sof[p] && level[p] != DEPTH) - do_pop;
            end
        end

        assign nonempty[p] = level[p] != 0;
    end

    assign head = fifo[pop_port][rd[pop_port]];
endmodule

module ptp_unit (
    input  logic                clk,
    input  logic                rst_n,
    input  logic                set_time,
    input  ptp_pkg::tod_t       new_time,
    input  logic                adj_valid,
    input  logic signed [31:0]  drift_ppb,
    input  logic [3:0]          sof,
    input  logic [3:0]          sof_is_tx,
    input  logic [15:0]         seq_id [4],
    input  logic                pop,
    input  logic [1:0]          pop_port,
    output ptp_pkg::stamp_t     head,
    output logic [3:0]          nonempty,
    output logic                pps
);
    ptp_pkg::tod_t now;
    logic [3:0]    overflow;

    ptp_clock #(.CLK_PERIOD_NS(6.4)) u_clk (
        .clk, .rst_n, .set_time, .new_time, .adj_valid, .drift_ppb,
        .pps_width_ms(16'd100), .now, .pps);
    ptp_stamper #(.PORTS(4), .DEPTH(8)) u_ts (
        .clk, .rst_n, .now, .sof, .sof_is_tx, .seq_id, .pop, .pop_port, .head, .nonempty, .overflow);
endmodule
