// A single-data-rate SDRAM controller written in Verilog-2001: timing counts derived from
// nanosecond parameters and the clock period by constant functions, an init sequence and
// refresh scheduling, a command encoding through localparams and a task that issues commands,
// and a bank-state table kept in a memory walked by integer loops.
module sdr_ctrl #(
    parameter CLK_PERIOD_PS = 10000,
    parameter T_RP_PS       = 20000,
    parameter T_RCD_PS      = 20000,
    parameter T_RFC_PS      = 70000,
    parameter T_REFI_PS     = 7800000,
    parameter T_INIT_US     = 100,
    parameter CAS_LATENCY   = 3,
    parameter ROW_W         = 13,
    parameter COL_W         = 9,
    parameter BANK_W        = 2,
    parameter DQ_W          = 16
) (
    input  wire                           clk,
    input  wire                           rst,
    input  wire                           req,
    input  wire                           req_we,
    input  wire [BANK_W+ROW_W+COL_W-1:0]  req_addr,
    input  wire [DQ_W-1:0]                req_wdata,
    output reg                            req_ack,
    output reg                            rd_valid,
    output reg  [DQ_W-1:0]                rd_data,
    output reg                            sd_cs_n,
    output reg                            sd_ras_n,
    output reg                            sd_cas_n,
    output reg                            sd_we_n,
    output reg  [BANK_W-1:0]              sd_ba,
    output reg  [ROW_W-1:0]               sd_a,
    inout  wire [DQ_W-1:0]                sd_dq,
    output reg                            sd_cke
);
    // Clock cycles covering a time in picoseconds, at least one.
    function integer cycles;
        input integer ps;
        begin
            cycles = (ps + CLK_PERIOD_PS - 1) / CLK_PERIOD_PS;
            if (cycles < 1) cycles = 1;
        end
    endfunction

    function integer bits_for;
        input integer value;
        integer v;
        begin
            bits_for = 1;
            for (v = value; v > 1; v = v >> 1) bits_for = bits_for + 1;
        end
    endfunction

    localparam RP_CYC    = cycles(T_RP_PS);
    localparam RCD_CYC   = cycles(T_RCD_PS);
    localparam RFC_CYC   = cycles(T_RFC_PS);
    localparam REFI_CYC  = cycles(T_REFI_PS) - 10;
    localparam INIT_CYC  = cycles(T_INIT_US * 1000 * 1000);
    localparam CNT_W     = bits_for(INIT_CYC);
    localparam REF_W     = bits_for(REFI_CYC);
    localparam BANKS     = 1 << BANK_W;

    // {cs_n, ras_n, cas_n, we_n}
    localparam [3:0] CMD_NOP   = 4'b0111,
                     CMD_ACT   = 4'b0011,
                     CMD_READ  = 4'b0101,
                     CMD_WRITE = 4'b0100,
                     CMD_PRE   = 4'b0010,
                     CMD_REF   = 4'b0001,
                     CMD_MRS   = 4'b0000;

    localparam [3:0] S_INIT_WAIT = 4'd0,
                     S_INIT_PRE  = 4'd1,
                     S_INIT_REF1 = 4'd2,
                     S_INIT_REF2 = 4'd3,
                     S_INIT_MRS  = 4'd4,
                     S_IDLE      = 4'd5,
                     S_ACTIVATE  = 4'd6,
                     S_RW        = 4'd7,
                     S_PRECHARGE = 4'd8,
                     S_REFRESH   = 4'd9,
                     S_WAIT      = 4'd10;

    reg [3:0]        state, after_wait;
    reg [CNT_W-1:0]  wait_cnt;
    reg [REF_W-1:0]  refresh_cnt;
    reg              refresh_due;
    reg [ROW_W-1:0]  open_row [0:BANKS-1];
    reg [BANKS-1:0]  row_open;
    reg [CAS_LATENCY:0] rd_pipe;
    reg              dq_oe;
    reg [DQ_W-1:0]   dq_out;
    integer          b;

    wire [BANK_W-1:0] a_bank = req_addr[BANK_W+ROW_W+COL_W-1 -: BANK_W];
    wire [ROW_W-1:0]  a_row  = req_addr[ROW_W+COL_W-1 -: ROW_W];
    wire [COL_W-1:0]  a_col  = req_addr[COL_W-1:0];
    wire              row_hit = row_open[a_bank] && open_row[a_bank] == a_row;

    assign sd_dq = dq_oe ? dq_out : {DQ_W{1'bz}};

    task issue;
        input [3:0]        cmd;
        input [BANK_W-1:0] bank;
        input [ROW_W-1:0]  addr;
        begin
            {sd_cs_n, sd_ras_n, sd_cas_n, sd_we_n} <= cmd;
            sd_ba <= bank;
            sd_a  <= addr;
        end
    endtask

    task wait_then;
        input [CNT_W-1:0] n;
        input [3:0]       next;
        begin
            wait_cnt   <= n - 1'b1;
            after_wait <= next;
            state      <= S_WAIT;
        end
    endtask

    always @(posedge clk) begin
        if (rst) begin
            state       <= S_INIT_WAIT;
            after_wait  <= S_IDLE;
            wait_cnt    <= INIT_CYC[CNT_W-1:0];
            refresh_cnt <= {REF_W{1'b0}};
            refresh_due <= 1'b0;
            row_open    <= {BANKS{1'b0}};
            req_ack     <= 1'b0;
            dq_oe       <= 1'b0;
            dq_out      <= {DQ_W{1'b0}};
            sd_cke      <= 1'b0;
            issue(CMD_NOP, {BANK_W{1'b0}}, {ROW_W{1'b0}});
            for (b = 0; b < BANKS; b = b + 1) open_row[b] <= {ROW_W{1'b0}};
        end else begin
            req_ack <= 1'b0;
            dq_oe   <= 1'b0;
            issue(CMD_NOP, sd_ba, sd_a);
            if (refresh_cnt == REFI_CYC[REF_W-1:0]) begin
                refresh_cnt <= {REF_W{1'b0}};
                refresh_due <= 1'b1;
            end else begin
                refresh_cnt <= refresh_cnt + 1'b1;
            end
            case (state)
                S_INIT_WAIT: begin
                    sd_cke <= 1'b1;
                    if (wait_cnt == 0) state <= S_INIT_PRE;
                    else wait_cnt <= wait_cnt - 1'b1;
                end
                S_INIT_PRE: begin
                    issue(CMD_PRE, {BANK_W{1'b0}}, {ROW_W{1'b1}});  // A10 high: all banks
                    wait_then(RP_CYC, S_INIT_REF1);
                end
                S_INIT_REF1: begin issue(CMD_REF, sd_ba, sd_a); wait_then(RFC_CYC, S_INIT_REF2); end
                S_INIT_REF2: begin issue(CMD_REF, sd_ba, sd_a); wait_then(RFC_CYC, S_INIT_MRS); end
                S_INIT_MRS: begin
                    // Burst length 1, sequential, the CAS latency, single-location writes.
                    issue(CMD_MRS, {BANK_W{1'b0}}, {{(ROW_W-10){1'b0}}, 1'b1, 2'b00, CAS_LATENCY[2:0], 1'b0, 3'b000});
                    wait_then(3, S_IDLE);
                end
                S_IDLE: begin
                    if (refresh_due) begin
                        if (|row_open) begin
                            issue(CMD_PRE, {BANK_W{1'b0}}, {ROW_W{1'b1}});
                            row_open <= {BANKS{1'b0}};
                            wait_then(RP_CYC, S_REFRESH);
                        end else begin
                            state <= S_REFRESH;
                        end
                    end else if (req) begin
                        if (row_hit) state <= S_RW;
                        else if (row_open[a_bank]) state <= S_PRECHARGE;
                        else state <= S_ACTIVATE;
                    end
                end
                S_PRECHARGE: begin
                    issue(CMD_PRE, a_bank, {ROW_W{1'b0}});
                    row_open[a_bank] <= 1'b0;
                    wait_then(RP_CYC, S_ACTIVATE);
                end
                S_ACTIVATE: begin
                    issue(CMD_ACT, a_bank, a_row);
                    row_open[a_bank] <= 1'b1;
                    open_row[a_bank] <= a_row;
                    wait_then(RCD_CYC, S_RW);
                end
                S_RW: begin
                    issue(req_we ? CMD_WRITE : CMD_READ, a_bank, {{(ROW_W-COL_W){1'b0}}, a_col});
                    if (req_we) begin
                        dq_oe  <= 1'b1;
                        dq_out <= req_wdata;
                    end
                    req_ack <= 1'b1;
                    state   <= S_IDLE;
                end
                S_REFRESH: begin
                    issue(CMD_REF, sd_ba, sd_a);
                    refresh_due <= 1'b0;
                    wait_then(RFC_CYC, S_IDLE);
                end
                S_WAIT: begin
                    if (wait_cnt == 0) state <= after_wait;
                    else wait_cnt <= wait_cnt - 1'b1;
                end
                default: state <= S_IDLE;
            endcase
        end
    end

    // Read data returns CAS_LATENCY cycles after the command.
    always @(posedge clk) begin
        if (rst) rd_pipe <= {(CAS_LATENCY+1){1'b0}};
        else     rd_pipe <= {rd_pipe[CAS_LATENCY-1:0], state == S_RW && !req_we};
        rd_valid <= rd_pipe[CAS_LATENCY];
        rd_data  <= sd_dq;
    end
endmodule
