// SD-card command path in Verilog-2005: a CRC7 over the 48-bit command frame, a state machine
// with localparam encodings, and tasks inside the module that load a command and shift a bit.
`timescale 1ns / 1ps
module kr_sdcmd_host #(
    parameter CLK_DIV = 8,
    parameter RESP_TIMEOUT = 64
) (
    input  wire        clk,
    input  wire        rst_n,
    input  wire        start,
    input  wire [5:0]  cmd_index,
    input  wire [31:0] cmd_arg,
    input  wire        long_resp,
    output reg         busy,
    output reg         done,
    output reg         timeout,
    output reg         crc_err,
    output reg [127:0] resp,
    output reg         sd_clk,
    output reg         cmd_oe,
    output reg         cmd_out,
    input  wire        cmd_in
);
    localparam [2:0] S_IDLE = 3'd0,
                     S_SEND = 3'd1,
                     S_WAIT = 3'd2,
                     S_RECV = 3'd3,
                     S_DONE = 3'd4;
    localparam integer DIV_W = $clog2(CLK_DIV);

    reg [2:0]       state;
    reg [DIV_W-1:0] div_cnt;
    reg [47:0]      frame;
    reg [7:0]       bit_cnt;
    reg [7:0]       wait_cnt;
    reg [6:0]       crc;
    reg [7:0]       resp_len;
    wire            tick = (div_cnt == CLK_DIV - 1);

    // CRC7 of one more bit (polynomial x^7 + x^3 + 1).
    function [6:0] crc7_step;
        input [6:0] c;
        input       b;
        reg         fb;
        begin
            fb = c[6] ^ b;
            crc7_step = {c[5:0], fb} ^ {3'b000, fb, 3'b000};
        end
    endfunction

    // Builds the frame: start bit, transmitter bit, index, argument, CRC7 and end bit.
    task load_command;
        input [5:0]  idx;
        input [31:0] arg;
        reg   [39:0] head;
        reg   [6:0]  c;
        integer      i;
        begin
            head = {2'b01, idx, arg};
            c = 7'd0;
            for (i = 39; i >= 0; i = i - 1)
                c = crc7_step(c, head[i]);
            frame = {head, c, 1'b1};
        end
    endtask

    task shift_out;
        begin
            cmd_out = frame[47];
            frame   = {frame[46:0], 1'b1};
            bit_cnt = bit_cnt + 8'd1;
        end
    endtask

    always @(posedge clk or negedge rst_n) begin
        if (!rst_n) div_cnt <= {DIV_W{1'b0}};
        else if (tick) div_cnt <= {DIV_W{1'b0}};
        else div_cnt <= div_cnt + 1'b1;
    end

    always @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            state    <= S_IDLE;
            busy     <= 1'b0;
            done     <= 1'b0;
            timeout  <= 1'b0;
            crc_err  <= 1'b0;
            resp     <= 128'd0;
            sd_clk   <= 1'b0;
            cmd_oe   <= 1'b0;
            cmd_out  <= 1'b1;
            frame    <= 48'hffff_ffff_ffff;
            bit_cnt  <= 8'd0;
            wait_cnt <= 8'd0;
            crc      <= 7'd0;
            resp_len <= 8'd48;
        end else begin
            done <= 1'b0;
            if (tick) sd_clk <= ~sd_clk;
            case (state)
                S_IDLE: if (start) begin
                    load_command(cmd_index, cmd_arg);
                    busy     <= 1'b1;
                    timeout  <= 1'b0;
                    crc_err  <= 1'b0;
                    bit_cnt  <= 8'd0;
                    cmd_oe   <= 1'b1;
                    resp_len <= long_resp ? 8'd136 : 8'd48;
                    state    <= S_SEND;
                end
                S_SEND: if (tick && sd_clk) begin
                    shift_out;
                    if (bit_cnt == 8'd47) begin
                        cmd_oe   <= 1'b0;
                        wait_cnt <= 8'd0;
                        state    <= S_WAIT;
                    end
                end
                S_WAIT: if (tick && !sd_clk) begin
                    if (!cmd_in) begin
                        bit_cnt <= 8'd1;
                        crc     <= 7'd0;
                        resp    <= 128'd0;
                        state   <= S_RECV;
                    end else if (wait_cnt == RESP_TIMEOUT - 1) begin
                        timeout <= 1'b1;
                        state   <= S_DONE;
                    end else
                        wait_cnt <= wait_cnt + 8'd1;
                end
                S_RECV: if (tick && !sd_clk) begin
                    bit_cnt <= bit_cnt + 8'd1;
                    if (bit_cnt < resp_len - 8'd8)
                        crc <= crc7_step(crc, cmd_in);
                    if (bit_cnt < resp_len - 8'd1)
                        resp <= {resp[126:0], cmd_in};
                    if (bit_cnt == resp_len - 8'd1) begin
                        crc_err <= !long_resp && (resp[6:0] != crc);
                        state   <= S_DONE;
                    end
                end
                S_DONE: begin
                    busy  <= 1'b0;
                    done  <= 1'b1;
                    state <= S_IDLE;
                end
                default: state <= S_IDLE;
            endcase
        end
    end
endmodule
