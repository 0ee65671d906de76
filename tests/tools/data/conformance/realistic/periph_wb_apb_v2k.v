// Peripherals behind Wishbone and APB as open-source SoC projects write them in Verilog-2001:
// a register map given by localparam offsets, byte-select writes through a function, a
// timer/PWM block with a generate loop of channels, a GPIO block with interrupt edge
// detection, an APB-to-Wishbone bridge state machine, read-back multiplexers as case
// statements over the word address, and optional registers under `ifdef.
`define WB_GPIO_HAS_INT
`define PWM_CH_STRIDE 4

module wb_gpio #(
    parameter integer NGPIO = 16,
    parameter [31:0]  RESET_DIR = 32'h0000_0000
) (
    input  wire             wb_clk_i,
    input  wire             wb_rst_i,
    input  wire [4:2]       wb_adr_i,
    input  wire [31:0]      wb_dat_i,
    output reg  [31:0]      wb_dat_o,
    input  wire [3:0]       wb_sel_i,
    input  wire             wb_we_i,
    input  wire             wb_cyc_i,
    input  wire             wb_stb_i,
    output reg              wb_ack_o,
    output wire             wb_err_o,
    input  wire [NGPIO-1:0] gpio_i,
    output wire [NGPIO-1:0] gpio_o,
    output wire [NGPIO-1:0] gpio_oe,
    output wire             irq_o
);
    localparam [2:0] REG_IN   = 3'd0,
                     REG_OUT  = 3'd1,
                     REG_DIR  = 3'd2,
                     REG_IE   = 3'd3,
                     REG_IP   = 3'd4,
                     REG_EDGE = 3'd5,
                     REG_POL  = 3'd6;

    reg [NGPIO-1:0] r_out, r_dir, r_ie, r_ip, r_edge, r_pol;
    reg [NGPIO-1:0] sync0, sync1, last;
    wire            wb_acc = wb_cyc_i & wb_stb_i;
    wire            wb_wr  = wb_acc & wb_we_i;
    integer         b;

    // Merges a bus write into a register under its byte selects.
    function [31:0] bytemerge;
        input [31:0] old_val;
        input [31:0] new_val;
        input [3:0]  sel;
        integer i;
        begin
            bytemerge = old_val;
            for (i = 0; i < 4; i = i + 1)
                if (sel[i]) bytemerge[i*8 +: 8] = new_val[i*8 +: 8];
        end
    endfunction

    always @(posedge wb_clk_i) begin
        sync0 <= gpio_i;
        sync1 <= sync0;
        last  <= sync1;
    end

    wire [NGPIO-1:0] level_evt = ~(sync1 ^ r_pol);
    wire [NGPIO-1:0] edge_evt  = (sync1 ^ last) & ~(sync1 ^ r_pol);
    wire [NGPIO-1:0] event_in  = (r_edge & edge_evt) | (~r_edge & level_evt);

    always @(posedge wb_clk_i or posedge wb_rst_i) begin
        if (wb_rst_i) begin
            r_out  <= {NGPIO{1'b0}};
            r_dir  <= RESET_DIR[NGPIO-1:0];
            r_ie   <= {NGPIO{1'b0}};
            r_ip   <= {NGPIO{1'b0}};
            r_edge <= {NGPIO{1'b0}};
            r_pol  <= {NGPIO{1'b1}};
        end else begin
            r_ip <= r_ip | (event_in & r_ie);
            if (wb_wr) begin
                case (wb_adr_i)
                    REG_OUT:  r_out  <= bytemerge({{(32-NGPIO){1'b0}}, r_out}, wb_dat_i, wb_sel_i);
                    REG_DIR:  r_dir  <= bytemerge({{(32-NGPIO){1'b0}}, r_dir}, wb_dat_i, wb_sel_i);
                    REG_IE:   r_ie   <= bytemerge({{(32-NGPIO){1'b0}}, r_ie}, wb_dat_i, wb_sel_i);
                    // write one to clear
                    REG_IP:   r_ip   <= r_ip & ~wb_dat_i[NGPIO-1:0];
                    REG_EDGE: r_edge <= wb_dat_i[NGPIO-1:0];
                    REG_POL:  r_pol  <= wb_dat_i[NGPIO-1:0];
                    default: ;
                endcase
            end
        end
    end

    always @(posedge wb_clk_i) begin
        wb_ack_o <= wb_acc & ~wb_ack_o;
        case (wb_adr_i)
            REG_IN:   wb_dat_o <= sync1;
            REG_OUT:  wb_dat_o <= r_out;
            REG_DIR:  wb_dat_o <= r_dir;
            REG_IE:   wb_dat_o <= r_ie;
            REG_IP:   wb_dat_o <= r_ip;
            REG_EDGE: wb_dat_o <= r_edge;
            REG_POL:  wb_dat_o <= r_pol;
            default:  wb_dat_o <= 32'hdead_beef;
        endcase
    end

    assign wb_err_o = wb_acc & (wb_adr_i == 3'd7);
    assign gpio_o   = r_out;
    assign gpio_oe  = r_dir;
`ifdef WB_GPIO_HAS_INT
    assign irq_o    = |r_ip;
`else
    assign irq_o    = 1'b0;
`endif
endmodule

module apb_pwm #(
    parameter NCH = 4,
    parameter CW  = 16
) (
    input  wire            pclk,
    input  wire            presetn,
    input  wire            psel,
    input  wire            penable,
    input  wire            pwrite,
    input  wire [7:0]      paddr,
    input  wire [31:0]     pwdata,
    output reg  [31:0]     prdata,
    output wire            pready,
    output wire            pslverr,
    output wire [NCH-1:0]  pwm_o
);
    localparam OFS_CTRL = 8'h00;
    localparam OFS_PRE  = 8'h04;
    localparam OFS_CH0  = 8'h10;

    reg  [NCH-1:0] enable;
    reg  [15:0]    prescale;
    reg  [15:0]    pre_cnt;
    wire           tick = (pre_cnt == prescale);
    wire           apb_wr = psel & penable & pwrite;
    wire [NCH*CW-1:0] period_flat, duty_flat, count_flat;

    always @(posedge pclk or negedge presetn)
        if (!presetn) begin
            enable   <= {NCH{1'b0}};
            prescale <= 16'd0;
            pre_cnt  <= 16'd0;
        end else begin
            pre_cnt <= tick ? 16'd0 : pre_cnt + 16'd1;
            if (apb_wr && paddr == OFS_CTRL) enable <= pwdata[NCH-1:0];
            if (apb_wr && paddr == OFS_PRE) prescale <= pwdata[15:0];
        end

    genvar ch;
    generate
        for (ch = 0; ch < NCH; ch = ch + 1) begin : chan
            localparam [7:0] OFS_PERIOD = OFS_CH0 + ch * 2 * `PWM_CH_STRIDE;
            localparam [7:0] OFS_DUTY   = OFS_PERIOD + `PWM_CH_STRIDE;
            reg [CW-1:0] period, duty, count;
            always @(posedge pclk or negedge presetn)
                if (!presetn) begin
                    period <= {CW{1'b1}};
                    duty   <= {CW{1'b0}};
                    count  <= {CW{1'b0}};
                end else begin
                    if (apb_wr && paddr == OFS_PERIOD) period <= pwdata[CW-1:0];
                    if (apb_wr && paddr == OFS_DUTY) duty <= pwdata[CW-1:0];
                    if (!enable[ch]) count <= {CW{1'b0}};
                    else if (tick) count <= (count >= period) ? {CW{1'b0}} : count + 1'b1;
                end
            assign pwm_o[ch] = enable[ch] && (count < duty);
            assign period_flat[ch*CW +: CW] = period;
            assign duty_flat[ch*CW +: CW]   = duty;
            assign count_flat[ch*CW +: CW]  = count;
        end
    endgenerate

    integer k;
    always @* begin
        prdata = 32'd0;
        case (paddr)
            OFS_CTRL: prdata = {{(32-NCH){1'b0}}, enable};
            OFS_PRE:  prdata = {16'd0, prescale};
            default:
                for (k = 0; k < NCH; k = k + 1) begin
                    if (paddr == OFS_CH0 + k * 8) prdata = period_flat[k*CW +: CW];
                    if (paddr == OFS_CH0 + k * 8 + 4) prdata = duty_flat[k*CW +: CW];
                end
        endcase
    end

    assign pready  = 1'b1;
    assign pslverr = psel & penable & (paddr[1:0] != 2'b00);
endmodule

// Turns APB transfers into single Wishbone cycles and waits for the acknowledge.
module apb2wb (
    input  wire        clk,
    input  wire        rst_n,
    input  wire        psel,
    input  wire        penable,
    input  wire        pwrite,
    input  wire [31:0] paddr,
    input  wire [31:0] pwdata,
    input  wire [3:0]  pstrb,
    output reg  [31:0] prdata,
    output reg         pready,
    output reg         pslverr,
    output reg         wb_cyc,
    output reg         wb_stb,
    output reg         wb_we,
    output reg  [31:0] wb_adr,
    output reg  [31:0] wb_dat_w,
    output reg  [3:0]  wb_sel,
    input  wire [31:0] wb_dat_r,
    input  wire        wb_ack,
    input  wire        wb_err
);
    parameter IDLE = 2'd0, BUS = 2'd1, DONE = 2'd2;
    reg [1:0] state;

    always @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            state <= IDLE;
            {wb_cyc, wb_stb, wb_we} <= 3'b000;
            {pready, pslverr} <= 2'b00;
            wb_adr <= 32'd0;
            wb_dat_w <= 32'd0;
            wb_sel <= 4'd0;
            prdata <= 32'd0;
        end else
            case (state)
                IDLE: begin
                    pready <= 1'b0;
                    if (psel && !penable) begin
                        {wb_cyc, wb_stb} <= 2'b11;
                        wb_we <= pwrite;
                        wb_adr <= {paddr[31:2], 2'b00};
                        wb_dat_w <= pwdata;
                        wb_sel <= pwrite ? pstrb : 4'hf;
                        state <= BUS;
                    end
                end
                BUS: if (wb_ack || wb_err) begin
                    {wb_cyc, wb_stb} <= 2'b00;
                    prdata <= wb_dat_r;
                    pslverr <= wb_err;
                    pready <= 1'b1;
                    state <= DONE;
                end
                DONE: begin
                    pready <= 1'b0;
                    pslverr <= 1'b0;
                    state <= IDLE;
                end
                default: state <= IDLE;
            endcase
    end
endmodule

module periph_subsys (
    input  wire        clk,
    input  wire        rst_n,
    input  wire        psel,
    input  wire        penable,
    input  wire        pwrite,
    input  wire [31:0] paddr,
    input  wire [31:0] pwdata,
    output wire [31:0] prdata,
    output wire        pready,
    output wire        pslverr,
    inout  wire [15:0] pads,
    output wire [3:0]  pwm,
    output wire        irq
);
    wire        cyc, stb, we, ack, err;
    wire [31:0] adr, dat_w, dat_r, pwm_rdata, br_rdata;
    wire [3:0]  sel;
    wire [15:0] gpio_o, gpio_oe;
    wire        sel_pwm = psel & (paddr[12] == 1'b1);
    wire        pwm_ready, pwm_err, br_ready, br_err;

    apb2wb bridge (
        .clk(clk), .rst_n(rst_n), .psel(psel & ~paddr[12]), .penable(penable), .pwrite(pwrite),
        .paddr(paddr), .pwdata(pwdata), .pstrb(4'hf), .prdata(br_rdata), .pready(br_ready), .pslverr(br_err),
        .wb_cyc(cyc), .wb_stb(stb), .wb_we(we), .wb_adr(adr), .wb_dat_w(dat_w), .wb_sel(sel),
        .wb_dat_r(dat_r), .wb_ack(ack), .wb_err(err)
    );
    wb_gpio #(.NGPIO(16), .RESET_DIR(32'h0000_00ff)) gpio (
        .wb_clk_i(clk), .wb_rst_i(~rst_n), .wb_adr_i(adr[4:2]), .wb_dat_i(dat_w), .wb_dat_o(dat_r),
        .wb_sel_i(sel), .wb_we_i(we), .wb_cyc_i(cyc), .wb_stb_i(stb), .wb_ack_o(ack), .wb_err_o(err),
        .gpio_i(pads), .gpio_o(gpio_o), .gpio_oe(gpio_oe), .irq_o(irq)
    );
    apb_pwm #(4, 12) pwm_u (
        .pclk(clk), .presetn(rst_n), .psel(sel_pwm), .penable(penable), .pwrite(pwrite),
        .paddr(paddr[7:0]), .pwdata(pwdata), .prdata(pwm_rdata), .pready(pwm_ready), .pslverr(pwm_err),
        .pwm_o(pwm)
    );

    genvar i;
    for (i = 0; i < 16; i = i + 1) begin : pad
        assign pads[i] = gpio_oe[i] ? gpio_o[i] : 1'bz;
    end
    assign prdata  = sel_pwm ? pwm_rdata : br_rdata;
    assign pready  = sel_pwm ? pwm_ready : br_ready;
    assign pslverr = sel_pwm ? pwm_err : br_err;
endmodule
