// An AHB-Lite subordinate in front of a synchronous SRAM, in Verilog-2001 as many
// microcontroller subsystems have it: localparams for the transfer and size codes, the
// address phase registered for the data phase, byte lanes from HSIZE and the low address
// bits by a case, a read-after-write hazard resolved by forwarding the buffered write, a
// two-cycle error response for unaligned accesses, and a default subordinate for holes in
// the address map, all behind a decoder and a response multiplexer.
module ahbl_sram #(
    parameter AW = 12,              // byte address width
    parameter INIT = ""
) (
    input              HCLK,
    input              HRESETn,
    input              HSEL,
    input      [31:0]  HADDR,
    input      [1:0]   HTRANS,
    input      [2:0]   HSIZE,
    input              HWRITE,
    input      [31:0]  HWDATA,
    input              HREADY,
    output reg         HREADYOUT,
    output reg         HRESP,
    output     [31:0]  HRDATA
);
    localparam [1:0] TR_IDLE = 2'b00, TR_BUSY = 2'b01, TR_NONSEQ = 2'b10, TR_SEQ = 2'b11;
    localparam [2:0] SZ_BYTE = 3'b000, SZ_HALF = 3'b001, SZ_WORD = 3'b010;
    localparam WORDS = 1 << (AW - 2);

    reg [31:0] mem [0:WORDS-1];
    initial if (INIT != "") $readmemh(INIT, mem);

    wire active = HSEL && HREADY && HTRANS[1];
    wire unaligned = (HSIZE == SZ_HALF && HADDR[0]) || (HSIZE == SZ_WORD && |HADDR[1:0]) || HSIZE > SZ_WORD;

    reg [3:0] lanes;
    always @* begin
        case (HSIZE)
            SZ_BYTE: lanes = 4'b0001 << HADDR[1:0];
            SZ_HALF: lanes = HADDR[1] ? 4'b1100 : 4'b0011;
            default: lanes = 4'b1111;
        endcase
    end

    // Data phase of a write.
    reg          wr_pend;
    reg [AW-3:0] wr_addr;
    reg [3:0]    wr_lanes;
    reg          err_second;
    reg [AW-3:0] rd_addr_q;
    reg [31:0]   rd_word;
    reg          fwd_q;
    reg [3:0]    fwd_lanes_q;
    reg [31:0]   fwd_data_q;

    always @(posedge HCLK or negedge HRESETn)
        if (!HRESETn) begin
            wr_pend    <= 1'b0;
            wr_addr    <= {(AW-2){1'b0}};
            wr_lanes   <= 4'b0000;
            HREADYOUT  <= 1'b1;
            HRESP      <= 1'b0;
            err_second <= 1'b0;
        end else begin
            if (err_second) begin
                HREADYOUT  <= 1'b1;
                err_second <= 1'b0;
            end else if (active && unaligned) begin
                HREADYOUT  <= 1'b0;
                HRESP      <= 1'b1;
                err_second <= 1'b1;
            end else if (HREADY) begin
                HRESP <= 1'b0;
            end
            if (HREADY) begin
                wr_pend  <= active && HWRITE && !unaligned;
                wr_addr  <= HADDR[AW-1:2];
                wr_lanes <= lanes;
            end
        end

    integer ln;
    always @(posedge HCLK) begin
        if (wr_pend)
            for (ln = 0; ln < 4; ln = ln + 1)
                if (wr_lanes[ln]) mem[wr_addr][ln*8 +: 8] <= HWDATA[ln*8 +: 8];
        if (active && !HWRITE) begin
            rd_addr_q   <= HADDR[AW-1:2];
            rd_word     <= mem[HADDR[AW-1:2]];
            fwd_q       <= wr_pend && wr_addr == HADDR[AW-1:2];
            fwd_lanes_q <= wr_lanes;
            fwd_data_q  <= HWDATA;
        end
    end

    // A read of the word being written in the same cycle sees the new bytes.
    genvar b;
    generate
        for (b = 0; b < 4; b = b + 1) begin : g_fwd
            assign HRDATA[b*8 +: 8] = (fwd_q && fwd_lanes_q[b]) ? fwd_data_q[b*8 +: 8] : rd_word[b*8 +: 8];
        end
    endgenerate
endmodule

module ahbl_default_slave (HCLK, HRESETn, HSEL, HTRANS, HREADY, HREADYOUT, HRESP);
    input HCLK, HRESETn, HSEL, HREADY;
    input [1:0] HTRANS;
    output reg HREADYOUT, HRESP;
    reg second;
    always @(posedge HCLK or negedge HRESETn)
        if (!HRESETn) begin
            HREADYOUT <= 1'b1;
            HRESP <= 1'b0;
            second <= 1'b0;
        end else if (second) begin
            HREADYOUT <= 1'b1;
            second <= 1'b0;
        end else if (HSEL && HREADY && HTRANS[1]) begin
            HREADYOUT <= 1'b0;
            HRESP <= 1'b1;
            second <= 1'b1;
        end else if (HREADY)
            HRESP <= 1'b0;
endmodule

module ahbl_matrix (HCLK, HRESETn, HADDR, HTRANS, HSIZE, HWRITE, HWDATA, HREADY, HRESP, HRDATA);
    input HCLK, HRESETn;
    input [31:0] HADDR;
    input [1:0] HTRANS;
    input [2:0] HSIZE;
    input HWRITE;
    input [31:0] HWDATA;
    output HREADY;
    output HRESP;
    output [31:0] HRDATA;

    wire [2:0] sel;
    reg [2:0] sel_q;
    wire [2:0] ready_out, resp;
    wire [31:0] rdata0, rdata1;

    assign sel[0] = HADDR[31:16] == 16'h0000;
    assign sel[1] = HADDR[31:16] == 16'h2000;
    assign sel[2] = !sel[0] && !sel[1];

    always @(posedge HCLK or negedge HRESETn)
        if (!HRESETn) sel_q <= 3'b001;
        else if (HREADY) sel_q <= sel;

    ahbl_sram #(.AW(14), .INIT("boot.hex")) rom (
        .HCLK(HCLK), .HRESETn(HRESETn), .HSEL(sel[0]), .HADDR(HADDR), .HTRANS(HTRANS), .HSIZE(HSIZE),
        .HWRITE(HWRITE), .HWDATA(HWDATA), .HREADY(HREADY), .HREADYOUT(ready_out[0]), .HRESP(resp[0]),
        .HRDATA(rdata0));
    ahbl_sram #(.AW(12)) ram (
        .HCLK(HCLK), .HRESETn(HRESETn), .HSEL(sel[1]), .HADDR(HADDR), .HTRANS(HTRANS), .HSIZE(HSIZE),
        .HWRITE(HWRITE), .HWDATA(HWDATA), .HREADY(HREADY), .HREADYOUT(ready_out[1]), .HRESP(resp[1]),
        .HRDATA(rdata1));
    ahbl_default_slave hole (
        .HCLK(HCLK), .HRESETn(HRESETn), .HSEL(sel[2]), .HTRANS(HTRANS), .HREADY(HREADY),
        .HREADYOUT(ready_out[2]), .HRESP(resp[2]));

    assign HREADY = |(sel_q & ready_out);
    assign HRESP  = |(sel_q & resp);
    assign HRDATA = ({32{sel_q[0]}} & rdata0) | ({32{sel_q[1]}} & rdata1);
endmodule
