// More components of the stream library: a bus-width adapter whose segment counts come from
// localparam chains, a round-robin arbiter built from a priority-encoder function with
// integer locals, a one's-complement checksum over the lanes of a word in an always @* with
// an integer loop, and a per-lane byte swapper in a named generate loop.
`resetall
`timescale 1ns / 1ps
`default_nettype none

module axsx_adapter #
(
    parameter S_DATA_WIDTH = 8,
    parameter S_KEEP_ENABLE = (S_DATA_WIDTH>8),
    parameter S_KEEP_WIDTH = ((S_DATA_WIDTH+7)/8),
    parameter M_DATA_WIDTH = 64,
    parameter M_KEEP_ENABLE = (M_DATA_WIDTH>8),
    parameter M_KEEP_WIDTH = ((M_DATA_WIDTH+7)/8),
    parameter ID_ENABLE = 0,
    parameter ID_WIDTH = 8,
    parameter USER_ENABLE = 1,
    parameter USER_WIDTH = 1
)
(
    input  wire                     clk,
    input  wire                     rst,
    input  wire [S_DATA_WIDTH-1:0]  s_axis_tdata,
    input  wire [S_KEEP_WIDTH-1:0]  s_axis_tkeep,
    input  wire                     s_axis_tvalid,
    output wire                     s_axis_tready,
    input  wire                     s_axis_tlast,
    input  wire [ID_WIDTH-1:0]      s_axis_tid,
    input  wire [USER_WIDTH-1:0]    s_axis_tuser,
    output wire [M_DATA_WIDTH-1:0]  m_axis_tdata,
    output wire [M_KEEP_WIDTH-1:0]  m_axis_tkeep,
    output wire                     m_axis_tvalid,
    input  wire                     m_axis_tready,
    output wire                     m_axis_tlast,
    output wire [ID_WIDTH-1:0]      m_axis_tid,
    output wire [USER_WIDTH-1:0]    m_axis_tuser
);

localparam S_BYTE_LANES = S_KEEP_ENABLE ? S_KEEP_WIDTH : 1;
localparam M_BYTE_LANES = M_KEEP_ENABLE ? M_KEEP_WIDTH : 1;
localparam S_BYTE_SIZE = S_DATA_WIDTH / S_BYTE_LANES;
localparam M_BYTE_SIZE = M_DATA_WIDTH / M_BYTE_LANES;
localparam EXPAND_BUS = M_BYTE_LANES > S_BYTE_LANES;
localparam DATA_WIDTH = EXPAND_BUS ? M_DATA_WIDTH : S_DATA_WIDTH;
localparam KEEP_WIDTH = EXPAND_BUS ? M_BYTE_LANES : S_BYTE_LANES;
localparam SEG_COUNT = EXPAND_BUS ? (M_BYTE_LANES / S_BYTE_LANES) : (S_BYTE_LANES / M_BYTE_LANES);
localparam SEG_COUNT_WIDTH = $clog2(SEG_COUNT);
localparam SEG_DATA_WIDTH = DATA_WIDTH / SEG_COUNT;
localparam SEG_KEEP_WIDTH = KEEP_WIDTH / SEG_COUNT;

initial begin
    if (S_BYTE_SIZE * S_BYTE_LANES != S_DATA_WIDTH) begin
        $error("Error: input data width not evenly divisible (instance %m)");
        $finish;
    end
    if (M_BYTE_SIZE * M_BYTE_LANES != M_DATA_WIDTH) begin
        $error("Error: output data width not evenly divisible (instance %m)");
        $finish;
    end
    if (S_BYTE_SIZE != M_BYTE_SIZE) begin
        $error("Error: byte size mismatch (instance %m)");
        $finish;
    end
end

generate
if (M_BYTE_LANES == S_BYTE_LANES) begin : bypass
    assign s_axis_tready = m_axis_tready;
    assign m_axis_tdata  = s_axis_tdata;
    assign m_axis_tkeep  = M_KEEP_ENABLE ? s_axis_tkeep : {M_KEEP_WIDTH{1'b1}};
    assign m_axis_tvalid = s_axis_tvalid;
    assign m_axis_tlast  = s_axis_tlast;
    assign m_axis_tid    = ID_ENABLE ? s_axis_tid : {ID_WIDTH{1'b0}};
    assign m_axis_tuser  = USER_ENABLE ? s_axis_tuser : {USER_WIDTH{1'b0}};
end else if (EXPAND_BUS) begin : upsize
    reg [SEG_COUNT_WIDTH-1:0] seg_reg = {SEG_COUNT_WIDTH{1'b0}};
    reg [DATA_WIDTH-1:0] data_reg = {DATA_WIDTH{1'b0}};
    reg [KEEP_WIDTH-1:0] keep_reg = {KEEP_WIDTH{1'b0}};
    reg last_reg = 1'b0;
    reg valid_reg = 1'b0;
    reg [ID_WIDTH-1:0] id_reg = {ID_WIDTH{1'b0}};
    reg [USER_WIDTH-1:0] user_reg = {USER_WIDTH{1'b0}};

    assign s_axis_tready = !valid_reg || m_axis_tready;
    assign m_axis_tdata  = data_reg;
    assign m_axis_tkeep  = M_KEEP_ENABLE ? keep_reg : {M_KEEP_WIDTH{1'b1}};
    assign m_axis_tvalid = valid_reg;
    assign m_axis_tlast  = last_reg;
    assign m_axis_tid    = ID_ENABLE ? id_reg : {ID_WIDTH{1'b0}};
    assign m_axis_tuser  = USER_ENABLE ? user_reg : {USER_WIDTH{1'b0}};

    always @(posedge clk) begin
        if (m_axis_tready) valid_reg <= 1'b0;
        if (s_axis_tready && s_axis_tvalid) begin
            if (seg_reg == 0) begin
                data_reg[SEG_DATA_WIDTH-1:0] <= s_axis_tdata;
                keep_reg <= {{KEEP_WIDTH-SEG_KEEP_WIDTH{1'b0}}, S_KEEP_ENABLE ? s_axis_tkeep : 1'b1};
            end else begin
                data_reg[seg_reg*SEG_DATA_WIDTH +: SEG_DATA_WIDTH] <= s_axis_tdata;
                keep_reg[seg_reg*SEG_KEEP_WIDTH +: SEG_KEEP_WIDTH] <= S_KEEP_ENABLE ? s_axis_tkeep : 1'b1;
            end
            last_reg <= s_axis_tlast;
            id_reg <= s_axis_tid;
            user_reg <= s_axis_tuser;
            if (s_axis_tlast || seg_reg == SEG_COUNT-1) begin
                seg_reg <= 0;
                valid_reg <= 1'b1;
            end else begin
                seg_reg <= seg_reg + 1;
            end
        end
        if (rst) begin
            seg_reg <= {SEG_COUNT_WIDTH{1'b0}};
            valid_reg <= 1'b0;
        end
    end
end else begin : downsize
    reg [SEG_COUNT_WIDTH-1:0] seg_reg = {SEG_COUNT_WIDTH{1'b0}};
    reg [DATA_WIDTH-1:0] data_reg = {DATA_WIDTH{1'b0}};
    reg [KEEP_WIDTH-1:0] keep_reg = {KEEP_WIDTH{1'b0}};
    reg last_reg = 1'b0;
    reg valid_reg = 1'b0;
    reg [ID_WIDTH-1:0] id_reg = {ID_WIDTH{1'b0}};
    reg [USER_WIDTH-1:0] user_reg = {USER_WIDTH{1'b0}};

    wire more = keep_reg[KEEP_WIDTH-1:SEG_KEEP_WIDTH] != 0;

    assign s_axis_tready = !valid_reg || (m_axis_tready && !more);
    assign m_axis_tdata  = data_reg[SEG_DATA_WIDTH-1:0];
    assign m_axis_tkeep  = M_KEEP_ENABLE ? keep_reg[SEG_KEEP_WIDTH-1:0] : {M_KEEP_WIDTH{1'b1}};
    assign m_axis_tvalid = valid_reg;
    assign m_axis_tlast  = last_reg && !more;
    assign m_axis_tid    = ID_ENABLE ? id_reg : {ID_WIDTH{1'b0}};
    assign m_axis_tuser  = USER_ENABLE ? user_reg : {USER_WIDTH{1'b0}};

    always @(posedge clk) begin
        if (valid_reg && m_axis_tready) begin
            data_reg <= data_reg >> SEG_DATA_WIDTH;
            keep_reg <= keep_reg >> SEG_KEEP_WIDTH;
            seg_reg <= seg_reg + 1;
            if (!more) valid_reg <= 1'b0;
        end
        if (s_axis_tready && s_axis_tvalid) begin
            data_reg <= s_axis_tdata;
            keep_reg <= S_KEEP_ENABLE ? s_axis_tkeep : {KEEP_WIDTH{1'b1}};
            last_reg <= s_axis_tlast;
            id_reg <= s_axis_tid;
            user_reg <= s_axis_tuser;
            seg_reg <= 0;
            valid_reg <= 1'b1;
        end
        if (rst) valid_reg <= 1'b0;
    end
end
endgenerate

endmodule

module axsx_rr_arbiter #
(
    parameter PORTS = 4,
    parameter ARB_TYPE_ROUND_ROBIN = 1,
    parameter ARB_BLOCK = 1,
    parameter ARB_BLOCK_ACK = 0,
    parameter ARB_LSB_HIGH_PRIORITY = 1
)
(
    input  wire                      clk,
    input  wire                      rst,
    input  wire [PORTS-1:0]          request,
    input  wire [PORTS-1:0]          acknowledge,
    output wire [PORTS-1:0]          grant,
    output wire                      grant_valid,
    output wire [$clog2(PORTS)-1:0]  grant_encoded
);

localparam W = $clog2(PORTS);

// The index of the highest-priority set bit of a vector, with a found flag above it.
function [W:0] prio_enc;
    input [PORTS-1:0] bits;
    input lsb_high;
    integer n;
    reg found;
    begin
        prio_enc = {W+1{1'b0}};
        found = 1'b0;
        if (lsb_high) begin
            for (n = PORTS-1; n >= 0; n = n - 1)
                if (bits[n]) begin
                    prio_enc[W-1:0] = n;
                    found = 1'b1;
                end
        end else begin
            for (n = 0; n < PORTS; n = n + 1)
                if (bits[n]) begin
                    prio_enc[W-1:0] = n;
                    found = 1'b1;
                end
        end
        prio_enc[W] = found;
    end
endfunction

reg [PORTS-1:0] grant_reg = 0, grant_next;
reg grant_valid_reg = 0, grant_valid_next;
reg [W-1:0] grant_encoded_reg = 0, grant_encoded_next;
reg [PORTS-1:0] mask_reg = 0, mask_next;

wire [W:0] plain = prio_enc(request, ARB_LSB_HIGH_PRIORITY);
wire [W:0] masked = prio_enc(request & mask_reg, ARB_LSB_HIGH_PRIORITY);

assign grant_valid = grant_valid_reg;
assign grant = grant_reg;
assign grant_encoded = grant_encoded_reg;

always @* begin
    grant_next = 0;
    grant_valid_next = 0;
    grant_encoded_next = 0;
    mask_next = mask_reg;

    if (ARB_BLOCK && !ARB_BLOCK_ACK && grant_reg & request) begin
        grant_valid_next = grant_valid_reg;
        grant_next = grant_reg;
        grant_encoded_next = grant_encoded_reg;
    end else if (ARB_BLOCK && ARB_BLOCK_ACK && grant_valid && !(grant_reg & acknowledge)) begin
        grant_valid_next = grant_valid_reg;
        grant_next = grant_reg;
        grant_encoded_next = grant_encoded_reg;
    end else if (plain[W]) begin
        if (ARB_TYPE_ROUND_ROBIN && masked[W]) begin
            grant_valid_next = 1;
            grant_next = 1 << masked[W-1:0];
            grant_encoded_next = masked[W-1:0];
        end else begin
            grant_valid_next = 1;
            grant_next = 1 << plain[W-1:0];
            grant_encoded_next = plain[W-1:0];
        end
        if (ARB_LSB_HIGH_PRIORITY) mask_next = {PORTS{1'b1}} << (grant_encoded_next + 1);
        else mask_next = {PORTS{1'b1}} >> (PORTS - grant_encoded_next);
    end
end

always @(posedge clk) begin
    if (rst) begin
        grant_reg <= 0;
        grant_valid_reg <= 0;
        grant_encoded_reg <= 0;
        mask_reg <= 0;
    end else begin
        grant_reg <= grant_next;
        grant_valid_reg <= grant_valid_next;
        grant_encoded_reg <= grant_encoded_next;
        mask_reg <= mask_next;
    end
end

endmodule

module axsx_csum_swap #
(
    parameter DATA_WIDTH = 64,
    parameter KEEP_WIDTH = DATA_WIDTH/8,
    parameter SWAP_BYTES = 1
)
(
    input  wire                   clk,
    input  wire [DATA_WIDTH-1:0]  data_in,
    input  wire [KEEP_WIDTH-1:0]  keep_in,
    output wire [DATA_WIDTH-1:0]  data_out,
    output reg  [15:0]            csum_out
);

reg [DATA_WIDTH/16*17-1:0] partial;
reg [19:0] sum;
integer k;

always @* begin
    sum = 20'd0;
    for (k = 0; k < DATA_WIDTH/16; k = k + 1) begin
        partial[k*17 +: 17] = {1'b0, keep_in[k*2+1] ? data_in[k*16 +: 8] : 8'd0,
                                     keep_in[k*2] ? data_in[k*16+8 +: 8] : 8'd0};
        sum = sum + partial[k*17 +: 17];
    end
end

always @(posedge clk) csum_out <= ~(sum[15:0] + sum[19:16]);

genvar lane;
generate
    for (lane = 0; lane < KEEP_WIDTH; lane = lane + 1) begin : swap_lane
        if (SWAP_BYTES) begin : swapped
            assign data_out[lane*8 +: 8] = data_in[(KEEP_WIDTH-1-lane)*8 +: 8];
        end else begin : straight
            assign data_out[lane*8 +: 8] = data_in[lane*8 +: 8];
        end
    end
endgenerate

endmodule

`resetall
