// mode: v95
// A shared-bus Wishbone interconnect written to the 1995 standard: port lists with separate
// direction and type declarations, `define constants for the address map, a fixed-priority
// arbiter over four masters as nested if/else, a slave decoder built from equality compares,
// a simulation-only bus monitor task behind translate_off, and masters that are simple
// state machines held in parameter-encoded registers.
`define WB_AW 32
`define WB_DW 32
`define SLV0_BASE 8'h00
`define SLV1_BASE 8'h10
`define SLV2_BASE 8'h20
`define SLV_MASK  8'hf0

module wb_arbiter4 (clk, rst, cyc, gnt, gnt_id);
    input clk, rst;
    input [3:0] cyc;
    output [3:0] gnt;
    output [1:0] gnt_id;

    reg [3:0] gnt;
    reg [1:0] gnt_id;
    reg locked;

    always @(posedge clk)
        if (rst) begin
            gnt <= 4'b0000;
            gnt_id <= 2'd0;
            locked <= 1'b0;
        end else if (!locked || !cyc[gnt_id]) begin
            locked <= |cyc;
            if (cyc[0]) begin gnt <= 4'b0001; gnt_id <= 2'd0; end
            else if (cyc[1]) begin gnt <= 4'b0010; gnt_id <= 2'd1; end
            else if (cyc[2]) begin gnt <= 4'b0100; gnt_id <= 2'd2; end
            else if (cyc[3]) begin gnt <= 4'b1000; gnt_id <= 2'd3; end
            else gnt <= 4'b0000;
        end
endmodule

module wb_slave_mem (clk, rst, adr, dat_i, dat_o, we, sel, stb, cyc, ack);
    parameter DEPTH_LOG2 = 6;
    parameter WAIT = 0;
    input clk, rst;
    input [`WB_AW-1:0] adr;
    input [`WB_DW-1:0] dat_i;
    output [`WB_DW-1:0] dat_o;
    input we, stb, cyc;
    input [3:0] sel;
    output ack;

    reg [`WB_DW-1:0] mem [0:(1<<DEPTH_LOG2)-1];
    reg [`WB_DW-1:0] dat_o;
    reg ack;
    reg [3:0] wait_cnt;
    wire [DEPTH_LOG2-1:0] word = adr[DEPTH_LOG2+1:2];

    always @(posedge clk)
        if (rst) begin
            ack <= 1'b0;
            wait_cnt <= 4'd0;
        end else if (cyc && stb && !ack) begin
            if (wait_cnt == WAIT) begin
                ack <= 1'b1;
                wait_cnt <= 4'd0;
                if (we) begin
                    if (sel[0]) mem[word][7:0] <= dat_i[7:0];
                    if (sel[1]) mem[word][15:8] <= dat_i[15:8];
                    if (sel[2]) mem[word][23:16] <= dat_i[23:16];
                    if (sel[3]) mem[word][31:24] <= dat_i[31:24];
                end
                dat_o <= mem[word];
            end else
                wait_cnt <= wait_cnt + 4'd1;
        end else
            ack <= 1'b0;
endmodule

module wb_master_walker (clk, rst, adr, dat_o, dat_i, we, sel, stb, cyc, ack, gnt, done);
    parameter BASE = 32'h0000_0000;
    parameter COUNT = 8;
    parameter [1:0] M_IDLE = 2'd0, M_REQ = 2'd1, M_WAIT = 2'd2, M_DONE = 2'd3;
    input clk, rst, ack, gnt;
    input [`WB_DW-1:0] dat_i;
    output [`WB_AW-1:0] adr;
    output [`WB_DW-1:0] dat_o;
    output we, stb, cyc, done;
    output [3:0] sel;

    reg [1:0] state;
    reg [7:0] n;
    reg [`WB_DW-1:0] sum;
    reg phase;   // 0: write pass, 1: read pass

    assign adr = BASE + {n, 2'b00};
    assign dat_o = {n, n, n, n} ^ BASE;
    assign we = !phase;
    assign sel = 4'hf;
    assign cyc = state == M_REQ || state == M_WAIT;
    assign stb = cyc && gnt;
    assign done = state == M_DONE;

    always @(posedge clk)
        if (rst) begin
            state <= M_IDLE;
            n <= 8'd0;
            sum <= 0;
            phase <= 1'b0;
        end else
            case (state)
                M_IDLE: state <= M_REQ;
                M_REQ: if (gnt) state <= M_WAIT;
                M_WAIT: if (ack) begin
                    if (phase) sum <= sum + dat_i;
                    if (n == COUNT - 1) begin
                        n <= 8'd0;
                        if (phase) state <= M_DONE;
                        else begin
                            phase <= 1'b1;
                            state <= M_REQ;
                        end
                    end else begin
                        n <= n + 8'd1;
                        state <= M_REQ;
                    end
                end
                M_DONE: state <= M_DONE;
            endcase
endmodule

module wb_intercon (clk, rst, done);
    input clk, rst;
    output [3:0] done;

    wire [`WB_AW-1:0] m_adr0, m_adr1, m_adr2, m_adr3;
    wire [`WB_DW-1:0] m_dat0, m_dat1, m_dat2, m_dat3;
    wire [3:0] m_we, m_stb, m_cyc, gnt;
    wire [3:0] m_sel0, m_sel1, m_sel2, m_sel3;
    wire [1:0] gnt_id;

    reg [`WB_AW-1:0] s_adr;
    reg [`WB_DW-1:0] s_dat;
    reg [3:0] s_sel;
    reg s_we, s_stb, s_cyc;
    wire [`WB_DW-1:0] s_rdat0, s_rdat1, s_rdat2;
    wire [2:0] s_ack;
    wire [2:0] s_hit;
    reg [`WB_DW-1:0] rdat;
    wire ack = |s_ack;

    wb_arbiter4 arb (clk, rst, m_cyc, gnt, gnt_id);

    wb_master_walker #(32'h0000_0000, 4) m0 (clk, rst, m_adr0, m_dat0, rdat, m_we[0], m_sel0, m_stb[0], m_cyc[0],
                                             ack & gnt[0], gnt[0], done[0]);
    wb_master_walker #(32'h1000_0000, 6) m1 (clk, rst, m_adr1, m_dat1, rdat, m_we[1], m_sel1, m_stb[1], m_cyc[1],
                                             ack & gnt[1], gnt[1], done[1]);
    wb_master_walker #(32'h2000_0000, 3) m2 (clk, rst, m_adr2, m_dat2, rdat, m_we[2], m_sel2, m_stb[2], m_cyc[2],
                                             ack & gnt[2], gnt[2], done[2]);
    wb_master_walker #(32'h1000_0040, 2) m3 (clk, rst, m_adr3, m_dat3, rdat, m_we[3], m_sel3, m_stb[3], m_cyc[3],
                                             ack & gnt[3], gnt[3], done[3]);

    always @(gnt_id or m_adr0 or m_adr1 or m_adr2 or m_adr3 or m_dat0 or m_dat1 or m_dat2 or m_dat3 or
             m_we or m_stb or m_cyc or m_sel0 or m_sel1 or m_sel2 or m_sel3)
        case (gnt_id)
            2'd0: begin s_adr = m_adr0; s_dat = m_dat0; s_sel = m_sel0; end
            2'd1: begin s_adr = m_adr1; s_dat = m_dat1; s_sel = m_sel1; end
            2'd2: begin s_adr = m_adr2; s_dat = m_dat2; s_sel = m_sel2; end
            default: begin s_adr = m_adr3; s_dat = m_dat3; s_sel = m_sel3; end
        endcase

    always @(gnt_id or m_we or m_stb or m_cyc) begin
        s_we = m_we[gnt_id];
        s_stb = m_stb[gnt_id];
        s_cyc = m_cyc[gnt_id];
    end

    assign s_hit[0] = (s_adr[31:24] & `SLV_MASK) == `SLV0_BASE;
    assign s_hit[1] = (s_adr[31:24] & `SLV_MASK) == `SLV1_BASE;
    assign s_hit[2] = (s_adr[31:24] & `SLV_MASK) == `SLV2_BASE;

    wb_slave_mem #(6, 0) s0 (clk, rst, s_adr, s_dat, s_rdat0, s_we, s_sel, s_stb & s_hit[0], s_cyc, s_ack[0]);
    wb_slave_mem #(6, 2) s1 (clk, rst, s_adr, s_dat, s_rdat1, s_we, s_sel, s_stb & s_hit[1], s_cyc, s_ack[1]);
    wb_slave_mem #(4, 1) s2 (clk, rst, s_adr, s_dat, s_rdat2, s_we, s_sel, s_stb & s_hit[2], s_cyc, s_ack[2]);

    always @(s_ack or s_rdat0 or s_rdat1 or s_rdat2)
        case (1'b1) // synopsys parallel_case
            s_ack[0]: rdat = s_rdat0;
            s_ack[1]: rdat = s_rdat1;
            s_ack[2]: rdat = s_rdat2;
            default: rdat = 32'h0;
        endcase

    // synopsys translate_off
    task show_cycle;
        input [1:0] who;
        input [`WB_AW-1:0] a;
        input w;
        begin
            $display("%t: master %d %s %h", $time, who, w ? "write" : "read", a);
        end
    endtask

    always @(posedge clk)
        if (s_stb && ack) show_cycle(gnt_id, s_adr, s_we);
    // synopsys translate_on
endmodule
