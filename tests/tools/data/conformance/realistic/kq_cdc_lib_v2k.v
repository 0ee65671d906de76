// Verilog-2001 crossing library of the kind kept by an FPGA team: every cell keeps its
// synchroniser flops apart with attributes, the Gray conversions are functions with loops,
// and the bus crossing uses a toggle handshake with a level acknowledge.

module kq_v_sync #(parameter WIDTH = 1, parameter DEPTH = 2, parameter [WIDTH-1:0] INIT = {WIDTH{1'b0}}) (
    input clk,
    input rst,
    input [WIDTH-1:0] in_async,
    output [WIDTH-1:0] out_sync
);
    (* ASYNC_REG = "TRUE", dont_touch = "true", shreg_extract = "no" *)
    reg [WIDTH-1:0] stage [0:DEPTH-1];
    integer i;
    always @(posedge clk)
        if (rst) begin
            for (i = 0; i < DEPTH; i = i + 1) stage[i] <= INIT;
        end else begin
            stage[0] <= in_async;
            for (i = 1; i < DEPTH; i = i + 1) stage[i] <= stage[i-1];
        end
    assign out_sync = stage[DEPTH-1];
endmodule

module kq_v_gray_count #(parameter W = 4) (
    input clk,
    input rst,
    input inc,
    output reg [W-1:0] gray,
    output [W-1:0] binary
);
    function [W-1:0] to_gray;
        input [W-1:0] b;
        to_gray = b ^ (b >> 1);
    endfunction

    function [W-1:0] to_bin;
        input [W-1:0] g;
        integer k;
        begin
            to_bin[W-1] = g[W-1];
            for (k = W - 2; k >= 0; k = k - 1) to_bin[k] = to_bin[k+1] ^ g[k];
        end
    endfunction

    assign binary = to_bin(gray);
    always @(posedge clk)
        if (rst) gray <= {W{1'b0}};
        else if (inc) gray <= to_gray(binary + 1'b1);
endmodule

// The source toggles a flag per word; the sink samples the word when it sees the flag change
// and returns the flag as its acknowledge.
module kq_v_toggle_bus #(parameter W = 32) (
    input a_clk,
    input a_rst,
    input a_send,
    input [W-1:0] a_data,
    output a_busy,
    input b_clk,
    input b_rst,
    output reg b_strobe,
    output reg [W-1:0] b_data
);
    reg a_flag;
    (* dont_touch = "true" *) reg [W-1:0] a_hold;
    wire a_ack;
    wire b_flag;
    reg b_flag_q;

    always @(posedge a_clk)
        if (a_rst) begin
            a_flag <= 1'b0;
            a_hold <= {W{1'b0}};
        end else if (a_send && !a_busy) begin
            a_flag <= ~a_flag;
            a_hold <= a_data;
        end

    kq_v_sync u_to_b (.clk(b_clk), .rst(b_rst), .in_async(a_flag), .out_sync(b_flag));
    kq_v_sync u_to_a (.clk(a_clk), .rst(a_rst), .in_async(b_flag_q), .out_sync(a_ack));

    assign a_busy = a_flag != a_ack;

    always @(posedge b_clk)
        if (b_rst) begin
            b_flag_q <= 1'b0;
            b_strobe <= 1'b0;
            b_data <= {W{1'b0}};
        end else begin
            b_flag_q <= b_flag;
            b_strobe <= b_flag != b_flag_q;
            if (b_flag != b_flag_q) b_data <= a_hold;
        end
endmodule

// A counter value crossing as Gray code and back, for a level monitor.
module kq_v_level_xfer #(parameter W = 6) (
    input src_clk,
    input src_rst,
    input src_inc,
    input dst_clk,
    input dst_rst,
    output [W-1:0] dst_level
);
    wire [W-1:0] src_gray, src_bin, dst_gray;
    kq_v_gray_count #(.W(W)) u_cnt (.clk(src_clk), .rst(src_rst), .inc(src_inc), .gray(src_gray), .binary(src_bin));
    kq_v_sync #(.WIDTH(W), .DEPTH(3)) u_sync (.clk(dst_clk), .rst(dst_rst), .in_async(src_gray), .out_sync(dst_gray));

    function [W-1:0] g2b;
        input [W-1:0] g;
        integer k;
        begin
            g2b = {W{1'b0}};
            for (k = 0; k < W; k = k + 1) g2b[k] = ^(g >> k);
        end
    endfunction

    assign dst_level = g2b(dst_gray);
endmodule

// Reset bridge: asynchronous assertion, release through two flops of the target clock.
module kq_v_rst_bridge (
    input clk,
    input arst_in,
    output rst_out
);
    (* ASYNC_REG = "TRUE" *) reg [1:0] meta;
    always @(posedge clk or posedge arst_in)
        if (arst_in) meta <= 2'b11;
        else meta <= {meta[0], 1'b0};
    assign rst_out = meta[1];
endmodule

// A slow event counter read from a fast domain: the count is captured on a request and held
// stable while the request's acknowledge crosses back.
module kq_v_snapshot #(parameter W = 16) (
    input slow_clk,
    input slow_rst,
    input event_in,
    input fast_clk,
    input fast_rst,
    input fast_req,
    output reg fast_valid,
    output reg [W-1:0] fast_value
);
    reg [W-1:0] count, held;
    wire req_slow, ack_fast;
    reg req_level, ack_level;

    always @(posedge fast_clk)
        if (fast_rst) req_level <= 1'b0;
        else if (fast_req && req_level == ack_fast) req_level <= ~req_level;

    kq_v_sync u_req (.clk(slow_clk), .rst(slow_rst), .in_async(req_level), .out_sync(req_slow));

    always @(posedge slow_clk)
        if (slow_rst) begin
            count <= {W{1'b0}};
            held <= {W{1'b0}};
            ack_level <= 1'b0;
        end else begin
            count <= count + event_in;
            if (req_slow != ack_level) begin
                held <= count;
                ack_level <= req_slow;
            end
        end

    kq_v_sync u_ack (.clk(fast_clk), .rst(fast_rst), .in_async(ack_level), .out_sync(ack_fast));

    reg ack_fast_q;
    always @(posedge fast_clk)
        if (fast_rst) begin
            ack_fast_q <= 1'b0;
            fast_valid <= 1'b0;
            fast_value <= {W{1'b0}};
        end else begin
            ack_fast_q <= ack_fast;
            fast_valid <= ack_fast != ack_fast_q;
            if (ack_fast != ack_fast_q) fast_value <= held;
        end
endmodule
