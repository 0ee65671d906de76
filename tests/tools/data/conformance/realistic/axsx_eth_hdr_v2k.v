// Ethernet frame components of the stream library, in its Verilog-2001 style: a header
// receiver that peels the destination, source and type fields off a wide stream with a
// state register initialised at its declaration, a frame check sequence generator built on
// an LFSR function with integer locals and loops, and per-lane byte counters in a named
// generate loop whose blocks hold localparams computed from the genvar.
`resetall
`timescale 1ns / 1ps
`default_nettype none

module axsx_eth_hdr_rx #
(
    parameter DATA_WIDTH = 64,
    parameter KEEP_ENABLE = (DATA_WIDTH>8),
    parameter KEEP_WIDTH = ((DATA_WIDTH+7)/8),
    parameter USER_WIDTH = 1,
    parameter [15:0] ETH_TYPE_FILTER = 16'h0000
)
(
    input  wire                   clk,
    input  wire                   rst,

    input  wire [DATA_WIDTH-1:0]  s_axis_tdata,
    input  wire [KEEP_WIDTH-1:0]  s_axis_tkeep,
    input  wire                   s_axis_tvalid,
    output wire                   s_axis_tready,
    input  wire                   s_axis_tlast,
    input  wire [USER_WIDTH-1:0]  s_axis_tuser,

    output wire                   m_eth_hdr_valid,
    input  wire                   m_eth_hdr_ready,
    output wire [47:0]            m_eth_dest_mac,
    output wire [47:0]            m_eth_src_mac,
    output wire [15:0]            m_eth_type,
    output wire [DATA_WIDTH-1:0]  m_eth_payload_axis_tdata,
    output wire [KEEP_WIDTH-1:0]  m_eth_payload_axis_tkeep,
    output wire                   m_eth_payload_axis_tvalid,
    input  wire                   m_eth_payload_axis_tready,
    output wire                   m_eth_payload_axis_tlast,
    output wire [USER_WIDTH-1:0]  m_eth_payload_axis_tuser,

    output wire                   busy,
    output wire                   error_header_early_termination
);

localparam BYTE_LANES = KEEP_ENABLE ? KEEP_WIDTH : 1;
localparam HDR_SIZE = 14;
localparam CYCLE_COUNT = (HDR_SIZE+BYTE_LANES-1)/BYTE_LANES;
localparam PTR_WIDTH = $clog2(CYCLE_COUNT);
localparam OFFSET = HDR_SIZE % BYTE_LANES;

initial begin
    if (BYTE_LANES * 8 != DATA_WIDTH) begin
        $error("Error: AXI stream interface requires byte (8-bit) granularity (instance %m)");
        $finish;
    end
end

localparam [1:0]
    STATE_IDLE = 2'd0,
    STATE_HEADER = 2'd1,
    STATE_PAYLOAD = 2'd2;

reg [1:0] state_reg = STATE_IDLE, state_next;
reg [PTR_WIDTH-1:0] ptr_reg = 0, ptr_next;
reg s_axis_tready_reg = 1'b0, s_axis_tready_next;
reg m_eth_hdr_valid_reg = 1'b0, m_eth_hdr_valid_next;
reg [47:0] m_eth_dest_mac_reg = 48'd0;
reg [47:0] m_eth_src_mac_reg = 48'd0;
reg [15:0] m_eth_type_reg = 16'd0;
reg busy_reg = 1'b0;
reg error_header_early_termination_reg = 1'b0, error_header_early_termination_next;
reg [DATA_WIDTH-1:0] save_axis_tdata_reg = {DATA_WIDTH{1'b0}};
reg [DATA_WIDTH-1:0] shift_axis_tdata;
reg flush_save;
reg transfer_in_save;

assign s_axis_tready = s_axis_tready_reg;
assign m_eth_hdr_valid = m_eth_hdr_valid_reg;
assign m_eth_dest_mac = m_eth_dest_mac_reg;
assign m_eth_src_mac = m_eth_src_mac_reg;
assign m_eth_type = m_eth_type_reg;
assign busy = busy_reg;
assign error_header_early_termination = error_header_early_termination_reg;

assign m_eth_payload_axis_tdata = shift_axis_tdata;
assign m_eth_payload_axis_tkeep = s_axis_tkeep;
assign m_eth_payload_axis_tvalid = state_reg == STATE_PAYLOAD && s_axis_tvalid;
assign m_eth_payload_axis_tlast = s_axis_tlast;
assign m_eth_payload_axis_tuser = s_axis_tuser;

always @* begin
    if (OFFSET == 0) shift_axis_tdata = s_axis_tdata;
    else shift_axis_tdata = {s_axis_tdata, save_axis_tdata_reg} >> ((KEEP_WIDTH-OFFSET)*8);
end

always @* begin
    state_next = STATE_IDLE;
    ptr_next = ptr_reg;
    s_axis_tready_next = 1'b0;
    m_eth_hdr_valid_next = m_eth_hdr_valid_reg && !m_eth_hdr_ready;
    error_header_early_termination_next = 1'b0;
    flush_save = 1'b0;
    transfer_in_save = 1'b0;

    case (state_reg)
        STATE_IDLE: begin
            ptr_next = 0;
            flush_save = 1'b1;
            s_axis_tready_next = !m_eth_hdr_valid_next;
            state_next = s_axis_tready && s_axis_tvalid ? STATE_HEADER : STATE_IDLE;
            if (s_axis_tready && s_axis_tvalid) ptr_next = 1;
        end
        STATE_HEADER: begin
            s_axis_tready_next = 1'b1;
            state_next = STATE_HEADER;
            if (s_axis_tready && s_axis_tvalid) begin
                ptr_next = ptr_reg + 1;
                transfer_in_save = 1'b1;
                if (ptr_reg == CYCLE_COUNT-1) begin
                    m_eth_hdr_valid_next = 1'b1;
                    s_axis_tready_next = m_eth_payload_axis_tready;
                    state_next = STATE_PAYLOAD;
                end
                if (s_axis_tlast) begin
                    error_header_early_termination_next = ptr_reg != CYCLE_COUNT-1;
                    state_next = STATE_IDLE;
                end
            end
        end
        STATE_PAYLOAD: begin
            s_axis_tready_next = m_eth_payload_axis_tready;
            state_next = STATE_PAYLOAD;
            if (s_axis_tready && s_axis_tvalid) begin
                transfer_in_save = 1'b1;
                if (s_axis_tlast) begin
                    s_axis_tready_next = !m_eth_hdr_valid_next;
                    state_next = STATE_IDLE;
                end
            end
        end
        default: state_next = STATE_IDLE;
    endcase
end

integer i;

always @(posedge clk) begin
    state_reg <= state_next;
    ptr_reg <= ptr_next;
    s_axis_tready_reg <= s_axis_tready_next;
    m_eth_hdr_valid_reg <= m_eth_hdr_valid_next;
    error_header_early_termination_reg <= error_header_early_termination_next;
    busy_reg <= state_next != STATE_IDLE;

    // Header bytes by their offset in the frame, taken from the beat that carries them.
    if (s_axis_tready && s_axis_tvalid && state_reg != STATE_PAYLOAD) begin
        for (i = 0; i < BYTE_LANES; i = i + 1) begin
            if (ptr_reg*BYTE_LANES + i < 6)
                m_eth_dest_mac_reg[(5-(ptr_reg*BYTE_LANES+i))*8 +: 8] <= s_axis_tdata[i*8 +: 8];
            else if (ptr_reg*BYTE_LANES + i < 12)
                m_eth_src_mac_reg[(11-(ptr_reg*BYTE_LANES+i))*8 +: 8] <= s_axis_tdata[i*8 +: 8];
            else if (ptr_reg*BYTE_LANES + i < 14)
                m_eth_type_reg[(13-(ptr_reg*BYTE_LANES+i))*8 +: 8] <= s_axis_tdata[i*8 +: 8];
        end
    end

    if (flush_save) save_axis_tdata_reg <= {DATA_WIDTH{1'b0}};
    else if (transfer_in_save) save_axis_tdata_reg <= s_axis_tdata;

    if (rst) begin
        state_reg <= STATE_IDLE;
        s_axis_tready_reg <= 1'b0;
        m_eth_hdr_valid_reg <= 1'b0;
        busy_reg <= 1'b0;
        error_header_early_termination_reg <= 1'b0;
    end
end

endmodule

module axsx_eth_fcs #
(
    parameter DATA_WIDTH = 32,
    parameter KEEP_WIDTH = DATA_WIDTH/8,
    parameter [31:0] LFSR_POLY = 32'h04c11db7,
    parameter LFSR_CONFIG = "GALOIS",
    parameter REVERSE = 1
)
(
    input  wire                   clk,
    input  wire                   rst,
    input  wire [DATA_WIDTH-1:0]  data,
    input  wire [KEEP_WIDTH-1:0]  keep,
    input  wire                   valid,
    input  wire                   last,
    output wire [31:0]            fcs,
    output wire                   fcs_valid,
    output wire [KEEP_WIDTH*16-1:0] lane_counts
);

// One LFSR step per data bit of a lane count, in the configured form.
function [31:0] lfsr_step;
    input [31:0] state;
    input [DATA_WIDTH-1:0] bits;
    input integer nbits;
    integer b, t;
    reg fb;
    begin
        lfsr_step = state;
        for (b = 0; b < nbits; b = b + 1) begin
            fb = lfsr_step[31] ^ bits[REVERSE ? b : nbits-1-b];
            if (LFSR_CONFIG == "GALOIS") begin
                lfsr_step = {lfsr_step[30:0], 1'b0};
                if (fb) lfsr_step = lfsr_step ^ LFSR_POLY;
            end else begin
                for (t = 31; t > 0; t = t - 1)
                    lfsr_step[t] = lfsr_step[t-1];
                lfsr_step[0] = fb;
            end
        end
    end
endfunction

function [31:0] bit_reverse;
    input [31:0] v;
    integer k;
    begin
        for (k = 0; k < 32; k = k + 1) bit_reverse[k] = v[31-k];
    end
endfunction

reg [31:0] state_reg = 32'hffffffff;
reg [31:0] fcs_reg = 32'h0;
reg fcs_valid_reg = 1'b0;
reg [31:0] next_state;
integer n;

always @* begin
    next_state = state_reg;
    for (n = 1; n <= KEEP_WIDTH; n = n + 1)
        if (keep == {KEEP_WIDTH{1'b1}} >> (KEEP_WIDTH - n))
            next_state = lfsr_step(state_reg, data, n*8);
end

always @(posedge clk) begin
    fcs_valid_reg <= 1'b0;
    if (valid) begin
        state_reg <= next_state;
        if (last) begin
            state_reg <= 32'hffffffff;
            fcs_reg <= ~(REVERSE ? bit_reverse(next_state) : next_state);
            fcs_valid_reg <= 1'b1;
        end
    end
    if (rst) begin
        state_reg <= 32'hffffffff;
        fcs_valid_reg <= 1'b0;
    end
end

assign fcs = fcs_reg;
assign fcs_valid = fcs_valid_reg;

genvar lane;
generate
    for (lane = 0; lane < KEEP_WIDTH; lane = lane + 1) begin : lane_count
        localparam LANE_LSB = lane * 16;
        localparam [7:0] LANE_ID = lane;
        reg [15:0] count_reg = 16'd0;
        always @(posedge clk)
            if (rst || (valid && last)) count_reg <= 16'd0;
            else if (valid && keep[lane]) count_reg <= count_reg + 16'd1;
        assign lane_counts[LANE_LSB +: 16] = count_reg ^ {8'd0, LANE_ID & 8'd0};
    end
endgenerate

endmodule

`resetall
