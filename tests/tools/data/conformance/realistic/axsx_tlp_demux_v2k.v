// A transaction-layer packet demultiplexer in the stream library's Verilog-2001 style: the
// output ports' base addresses and masks as one wide parameter each, sliced per port with
// +: in a function with integer locals, header fields taken by fixed part selects, a
// register slice per output built in a named generate loop, a one-hot select encoded by
// an integer loop in always @*, and parameter checks in an initial block.
`resetall
`timescale 1ns / 1ps
`default_nettype none

module axsx_tlp_demux #
(
    parameter PORTS = 3,
    parameter TLP_DATA_WIDTH = 256,
    parameter TLP_STRB_WIDTH = TLP_DATA_WIDTH/32,
    parameter TLP_HDR_WIDTH = 128,
    parameter TLP_SEG_COUNT = 1,
    parameter ADDR_WIDTH = 64,
    parameter [PORTS*ADDR_WIDTH-1:0] PORT_BASE = {64'h0000_0000_0002_0000, 64'h0000_0000_0001_0000, 64'h0},
    parameter [PORTS*ADDR_WIDTH-1:0] PORT_MASK = {64'hffff_ffff_ffff_0000, 64'hffff_ffff_ffff_0000, 64'hffff_ffff_ffff_0000},
    parameter [PORTS-1:0] PORT_BAR_ENABLE = {PORTS{1'b1}},
    parameter DROP_UNMATCHED = 1,
    parameter OUTPUT_REGISTERED = 1
)
(
    input  wire                                    clk,
    input  wire                                    rst,

    input  wire [TLP_DATA_WIDTH-1:0]               in_tlp_data,
    input  wire [TLP_STRB_WIDTH-1:0]               in_tlp_strb,
    input  wire [TLP_SEG_COUNT*TLP_HDR_WIDTH-1:0]  in_tlp_hdr,
    input  wire [TLP_SEG_COUNT*3-1:0]              in_tlp_bar_id,
    input  wire [TLP_SEG_COUNT-1:0]                in_tlp_valid,
    input  wire [TLP_SEG_COUNT-1:0]                in_tlp_sop,
    input  wire [TLP_SEG_COUNT-1:0]                in_tlp_eop,
    output wire                                    in_tlp_ready,

    output wire [PORTS*TLP_DATA_WIDTH-1:0]         out_tlp_data,
    output wire [PORTS*TLP_STRB_WIDTH-1:0]         out_tlp_strb,
    output wire [PORTS*TLP_SEG_COUNT*TLP_HDR_WIDTH-1:0] out_tlp_hdr,
    output wire [PORTS*TLP_SEG_COUNT-1:0]          out_tlp_valid,
    output wire [PORTS*TLP_SEG_COUNT-1:0]          out_tlp_sop,
    output wire [PORTS*TLP_SEG_COUNT-1:0]          out_tlp_eop,
    input  wire [PORTS-1:0]                        out_tlp_ready,

    output wire [$clog2(PORTS+1)-1:0]              stat_port,
    output wire                                    stat_drop
);

localparam CL_PORTS = $clog2(PORTS+1);

initial begin
    if (TLP_SEG_COUNT != 1) begin
        $error("Error: only one segment per beat is supported (instance %m)");
        $finish;
    end
    if (TLP_HDR_WIDTH != 128) begin
        $error("Error: the header must be 128 bits wide (instance %m)");
        $finish;
    end
end

// Header fields of the first segment.
wire [2:0]  hdr_fmt = in_tlp_hdr[127:125];
wire [4:0]  hdr_type = in_tlp_hdr[124:120];
wire        hdr_4dw = hdr_fmt[0];
wire [63:0] hdr_addr = hdr_4dw ? {in_tlp_hdr[63:32], in_tlp_hdr[31:2], 2'b00}
                               : {32'd0, in_tlp_hdr[63:34], 2'b00};
wire        hdr_is_mem = hdr_type == 5'b00000 || hdr_type == 5'b00001;

// The ports an address falls into, one bit each.
function [PORTS-1:0] port_match;
    input [ADDR_WIDTH-1:0] addr;
    input [2:0] bar;
    integer p;
    reg [ADDR_WIDTH-1:0] base, mask;
    begin
        port_match = {PORTS{1'b0}};
        for (p = 0; p < PORTS; p = p + 1) begin
            base = PORT_BASE[p*ADDR_WIDTH +: ADDR_WIDTH];
            mask = PORT_MASK[p*ADDR_WIDTH +: ADDR_WIDTH];
            if (PORT_BAR_ENABLE[p] && ((addr & mask) == (base & mask)) && bar == p)
                port_match[p] = 1'b1;
        end
    end
endfunction

reg [PORTS-1:0] select_reg = {PORTS{1'b0}}, select_next;
reg drop_reg = 1'b0, drop_next;
reg frame_reg = 1'b0, frame_next;
reg [CL_PORTS-1:0] select_enc;
integer i;

wire [PORTS-1:0] match = port_match(hdr_addr, in_tlp_bar_id[2:0]);
wire [PORTS-1:0] slice_ready;

always @* begin
    select_next = select_reg;
    drop_next = drop_reg;
    frame_next = frame_reg;
    if (in_tlp_valid[0] && in_tlp_ready) begin
        if (in_tlp_sop[0]) begin
            select_next = hdr_is_mem ? match & -match : {PORTS{1'b0}};
            drop_next = DROP_UNMATCHED && !(|select_next);
            frame_next = !in_tlp_eop[0];
        end else if (in_tlp_eop[0]) begin
            frame_next = 1'b0;
        end
    end
    select_enc = PORTS;
    for (i = PORTS-1; i >= 0; i = i - 1)
        if (select_next[i]) select_enc = i;
end

always @(posedge clk) begin
    select_reg <= select_next;
    drop_reg <= drop_next;
    frame_reg <= frame_next;
    if (rst) begin
        select_reg <= {PORTS{1'b0}};
        drop_reg <= 1'b0;
        frame_reg <= 1'b0;
    end
end

assign in_tlp_ready = drop_next || (|(select_next & slice_ready)) || !in_tlp_valid[0];
assign stat_port = select_enc;
assign stat_drop = drop_reg;

genvar n;
generate
    for (n = 0; n < PORTS; n = n + 1) begin : port
        wire take = in_tlp_valid[0] && select_next[n] && !drop_next;
        if (OUTPUT_REGISTERED) begin : slice
            reg [TLP_DATA_WIDTH-1:0] data_reg = {TLP_DATA_WIDTH{1'b0}};
            reg [TLP_STRB_WIDTH-1:0] strb_reg = {TLP_STRB_WIDTH{1'b0}};
            reg [TLP_HDR_WIDTH-1:0] hdr_reg = {TLP_HDR_WIDTH{1'b0}};
            reg valid_reg = 1'b0, sop_reg = 1'b0, eop_reg = 1'b0;
            assign slice_ready[n] = !valid_reg || out_tlp_ready[n];
            always @(posedge clk) begin
                if (out_tlp_ready[n]) valid_reg <= 1'b0;
                if (take && slice_ready[n]) begin
                    data_reg <= in_tlp_data;
                    strb_reg <= in_tlp_strb;
                    hdr_reg <= in_tlp_hdr[TLP_HDR_WIDTH-1:0];
                    sop_reg <= in_tlp_sop[0];
                    eop_reg <= in_tlp_eop[0];
                    valid_reg <= 1'b1;
                end
                if (rst) valid_reg <= 1'b0;
            end
            assign out_tlp_data[n*TLP_DATA_WIDTH +: TLP_DATA_WIDTH] = data_reg;
            assign out_tlp_strb[n*TLP_STRB_WIDTH +: TLP_STRB_WIDTH] = strb_reg;
            assign out_tlp_hdr[n*TLP_HDR_WIDTH +: TLP_HDR_WIDTH] = hdr_reg;
            assign out_tlp_valid[n] = valid_reg;
            assign out_tlp_sop[n] = sop_reg;
            assign out_tlp_eop[n] = eop_reg;
        end else begin : pass
            assign slice_ready[n] = out_tlp_ready[n];
            assign out_tlp_data[n*TLP_DATA_WIDTH +: TLP_DATA_WIDTH] = in_tlp_data;
            assign out_tlp_strb[n*TLP_STRB_WIDTH +: TLP_STRB_WIDTH] = in_tlp_strb;
            assign out_tlp_hdr[n*TLP_HDR_WIDTH +: TLP_HDR_WIDTH] = in_tlp_hdr[TLP_HDR_WIDTH-1:0];
            assign out_tlp_valid[n] = take;
            assign out_tlp_sop[n] = in_tlp_sop[0];
            assign out_tlp_eop[n] = in_tlp_eop[0];
        end
    end
endgenerate

endmodule

`resetall
