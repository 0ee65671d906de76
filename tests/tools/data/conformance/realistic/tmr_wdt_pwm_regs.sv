// A timer block behind a simple register bus: a register bank of packed structs reset with
// '{default: ...} patterns, per-channel PWM generators with dead time built in a generate loop,
// a windowed watchdog with a key sequence held in an enum, write-one-to-clear status bits, and
// a read multiplexer written as a unique case over word offsets.
package tmr_pkg;
    localparam int unsigned CHANNELS = 4;
    localparam int unsigned CNT_W    = 16;

    typedef struct packed {
        logic [CNT_W-1:0] period;
        logic [CNT_W-1:0] duty;
        logic [7:0]       dead_time;
        logic [5:0]       reserved;
        logic             invert;
        logic             enable;
    } pwm_cfg_t;

    typedef struct packed {
        logic [15:0] window_lo;
        logic [15:0] timeout;
    } wdt_cfg_t;

    typedef struct packed {
        logic [CHANNELS-1:0] period_irq;
        logic                wdt_early;
        logic                wdt_expired;
    } status_t;

    typedef enum logic [1:0] { KEY_IDLE, KEY_FIRST, KEY_ARMED } key_e;

    localparam logic [31:0] KEY_A = 32'h0000_5A5A;
    localparam logic [31:0] KEY_B = 32'h0000_A5A5;

    localparam pwm_cfg_t PWM_RESET = '{period: '1, duty: '0, dead_time: 8'd4, default: '0};
endpackage

module tmr_pwm_channel
    import tmr_pkg::*;
(
    input  logic     clk,
    input  logic     rst_n,
    input  pwm_cfg_t cfg,
    output logic     out_hi,
    output logic     out_lo,
    output logic     wrap
);
    logic [CNT_W-1:0] cnt;
    logic [7:0]       dead;
    logic             level, level_q;

    assign wrap  = cfg.enable && cnt == cfg.period;
    assign level = cfg.enable && (cnt < cfg.duty) ^ cfg.invert;

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            cnt     <= '0;
            dead    <= '0;
            level_q <= 1'b0;
        end else begin
            cnt     <= wrap || !cfg.enable ? '0 : cnt + 1'b1;
            level_q <= level;
            if (level != level_q) dead <= cfg.dead_time;
            else if (dead != 0)   dead <= dead - 1'b1;
        end
    end

    // Neither side drives while the dead-time counter runs after an edge.
    assign out_hi = level_q && dead == 0;
    assign out_lo = !level_q && dead == 0 && cfg.enable;
endmodule

module tmr_block
    import tmr_pkg::*;
(
    input  logic                clk,
    input  logic                rst_n,
    input  logic                reg_we,
    input  logic                reg_re,
    input  logic [7:0]          reg_addr,
    input  logic [31:0]         reg_wdata,
    output logic [31:0]         reg_rdata,
    output logic [CHANNELS-1:0] pwm_hi,
    output logic [CHANNELS-1:0] pwm_lo,
    output logic                irq,
    output logic                wdt_reset
);
    pwm_cfg_t            pwm_cfg [CHANNELS];
    wdt_cfg_t            wdt_cfg;
    status_t             status, irq_en;
    key_e                key_state;
    logic [15:0]         wdt_cnt;
    logic [CHANNELS-1:0] wrap;

    for (genvar c = 0; c < CHANNELS; c++) begin : g_ch
        tmr_pwm_channel u_ch (
            .clk, .rst_n,
            .cfg   (pwm_cfg[c]),
            .out_hi(pwm_hi[c]),
            .out_lo(pwm_lo[c]),
            .wrap  (wrap[c])
        );
    end

    // Word offsets: four words per channel from 0x00, then the watchdog and status words.
    localparam logic [7:0] OFF_WDT_CFG = 8'h40;
    localparam logic [7:0] OFF_WDT_KEY = 8'h44;
    localparam logic [7:0] OFF_STATUS  = 8'h48;
    localparam logic [7:0] OFF_IRQ_EN  = 8'h4C;

    wire [1:0] ch_sel  = reg_addr[5:4];
    wire [1:0] ch_word = reg_addr[3:2];

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            pwm_cfg   <= '{default: PWM_RESET};
            wdt_cfg   <= '{window_lo: 16'd0, timeout: 16'hFFFF};
            status    <= '0;
            irq_en    <= '{default: '0};
            key_state <= KEY_IDLE;
            wdt_cnt   <= '0;
            wdt_reset <= 1'b0;
        end else begin
            wdt_reset <= 1'b0;
            status.period_irq <= status.period_irq | wrap;
            if (wdt_cnt == wdt_cfg.timeout) begin
                status.wdt_expired <= 1'b1;
                wdt_reset          <= 1'b1;
                wdt_cnt            <= '0;
            end else begin
                wdt_cnt <= wdt_cnt + 1'b1;
            end
            if (reg_we) begin
                if (reg_addr < OFF_WDT_CFG) begin
                    unique case (ch_word)
                        2'd0: pwm_cfg[ch_sel].period <= reg_wdata[CNT_W-1:0];
                        2'd1: pwm_cfg[ch_sel].duty   <= reg_wdata[CNT_W-1:0];
                        2'd2: {pwm_cfg[ch_sel].dead_time, pwm_cfg[ch_sel].invert, pwm_cfg[ch_sel].enable}
                                  <= {reg_wdata[15:8], reg_wdata[1:0]};
                        2'd3: ;
                    endcase
                end else begin
                    unique case (reg_addr)
                        OFF_WDT_CFG: wdt_cfg <= reg_wdata;
                        OFF_WDT_KEY: begin
                            // Two keys in order restart the count; the first key alone arms nothing.
                            unique0 case (key_state)
                                KEY_IDLE:  if (reg_wdata == KEY_A) key_state <= KEY_FIRST;
                                KEY_FIRST: key_state <= reg_wdata == KEY_B ? KEY_ARMED : KEY_IDLE;
                            endcase
                        end
                        OFF_STATUS:  status <= status & ~status_t'(reg_wdata);
                        OFF_IRQ_EN:  irq_en <= status_t'(reg_wdata);
                        default: ;
                    endcase
                end
            end
            if (key_state == KEY_ARMED) begin
                key_state <= KEY_IDLE;
                if (wdt_cnt < wdt_cfg.window_lo) status.wdt_early <= 1'b1;
                wdt_cnt <= '0;
            end
        end
    end

    always_comb begin
        reg_rdata = '0;
        if (reg_re) begin
            if (reg_addr < OFF_WDT_CFG) begin
                unique case (ch_word)
                    2'd0: reg_rdata = 32'(pwm_cfg[ch_sel].period);
                    2'd1: reg_rdata = 32'(pwm_cfg[ch_sel].duty);
                    2'd2: reg_rdata = {16'h0, pwm_cfg[ch_sel].dead_time, 6'h0, pwm_cfg[ch_sel].invert, pwm_cfg[ch_sel].enable};
                    2'd3: reg_rdata = {16'h0, g_ch[0].u_ch.cnt};
                endcase
            end else begin
                case (reg_addr)
                    OFF_WDT_CFG: reg_rdata = wdt_cfg;
                    OFF_WDT_KEY: reg_rdata = {30'h0, key_state};
                    OFF_STATUS:  reg_rdata = 32'(status);
                    OFF_IRQ_EN:  reg_rdata = 32'(irq_en);
                    default:     reg_rdata = 32'hDEAD_BEEF;
                endcase
            end
        end
    end

    assign irq = |(status & irq_en);
endmodule
