// A memory built-in self-test controller in Verilog-2005 style: the March C- algorithm as a
// table of elements returned by a function (direction, operations and data polarity packed in
// a vector), address generation up or down, background data patterns chosen by a case, a
// failure log capturing the first failing address, and a memory wrapper that muxes the BIST
// port in front of a functional port. Generate blocks choose the comparator width by parameter.
module mbist_ctrl #(
    parameter AW = 8,
    parameter DW = 16,
    parameter NUM_BG = 3
) (
    input  wire          clk,
    input  wire          rst_n,
    input  wire          start,
    output reg           busy,
    output reg           done,
    output reg           fail,
    output reg  [AW-1:0] fail_addr,
    output reg  [DW-1:0] fail_data,
    output wire          mem_en,
    output wire          mem_we,
    output wire [AW-1:0] mem_addr,
    output wire [DW-1:0] mem_wdata,
    input  wire [DW-1:0] mem_rdata
);
    // An element: [7] down, [6:5] number of operations - 1, [4:0] operations,
    // each operation one bit pair read/write (r0 = 2'b00, r1 = 2'b01, w0 = 2'b10, w1 = 2'b11)
    // packed as up to three pairs in [5:0] of a 12-bit word.
    localparam NUM_ELEM = 6;
    function [11:0] march_elem;
        input [2:0] idx;
        begin
            case (idx)
                3'd0: march_elem = {1'b0, 2'd0, 3'b000, 6'b10_0000};    // up   (w0)
                3'd1: march_elem = {1'b0, 2'd1, 3'b000, 6'b00_1100};    // up   (r0, w1)
                3'd2: march_elem = {1'b0, 2'd1, 3'b000, 6'b01_1000};    // up   (r1, w0)
                3'd3: march_elem = {1'b1, 2'd1, 3'b000, 6'b00_1100};    // down (r0, w1)
                3'd4: march_elem = {1'b1, 2'd1, 3'b000, 6'b01_1000};    // down (r1, w0)
                3'd5: march_elem = {1'b1, 2'd0, 3'b000, 6'b00_0000};    // down (r0)
                default: march_elem = 12'h000;
            endcase
        end
    endfunction

    function [DW-1:0] background;
        input [1:0] which;
        integer b;
        begin
            for (b = 0; b < DW; b = b + 1)
                case (which)
                    2'd0: background[b] = 1'b0;              // solid
                    2'd1: background[b] = b[0];              // checkerboard
                    2'd2: background[b] = b[1];              // column stripes
                    default: background[b] = b[0] ^ b[1];
                endcase
        end
    endfunction

    localparam [1:0] S_IDLE = 2'd0, S_RUN = 2'd1, S_DONE = 2'd2;
    reg [1:0] state;
    reg [2:0] elem;
    reg [1:0] op;
    reg [1:0] bg;
    reg [AW-1:0] addr;
    reg rd_pending;
    reg [DW-1:0] expect_q;

    wire [11:0] cur = march_elem(elem);
    wire down = cur[11];
    wire [1:0] last_op = cur[10:9];
    wire [1:0] code = cur[5 - 2*op -: 2];
    wire is_write = code[1];
    wire polarity = code[0];
    wire [DW-1:0] pattern = polarity ? ~background(bg) : background(bg);
    wire [AW-1:0] phys_addr = down ? ~addr : addr;
    wire last_addr = &addr;

    assign mem_en = state == S_RUN;
    assign mem_we = state == S_RUN && is_write;
    assign mem_addr = phys_addr;
    assign mem_wdata = pattern;

    wire mismatch;
    generate
        if (DW > 32) begin : g_wide_cmp
            // Compare in two halves to keep the reduction shallow.
            wire lo = |(mem_rdata[31:0] ^ expect_q[31:0]);
            wire hi = |(mem_rdata[DW-1:32] ^ expect_q[DW-1:32]);
            assign mismatch = lo | hi;
        end else begin : g_narrow_cmp
            assign mismatch = mem_rdata != expect_q;
        end
    endgenerate

    always @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            state <= S_IDLE;
            busy <= 1'b0;
            done <= 1'b0;
            fail <= 1'b0;
            fail_addr <= {AW{1'b0}};
            fail_data <= {DW{1'b0}};
            elem <= 3'd0;
            op <= 2'd0;
            bg <= 2'd0;
            addr <= {AW{1'b0}};
            rd_pending <= 1'b0;
            expect_q <= {DW{1'b0}};
        end else begin
            rd_pending <= state == S_RUN && !is_write;
            expect_q <= pattern;
            if (rd_pending && mismatch && !fail) begin
                fail <= 1'b1;
                fail_addr <= phys_addr;
                fail_data <= mem_rdata;
            end
            case (state)
                S_IDLE:
                    if (start) begin
                        state <= S_RUN;
                        busy <= 1'b1;
                        done <= 1'b0;
                        fail <= 1'b0;
                        {elem, op, bg, addr} <= 0;
                    end
                S_RUN:
                    if (op != last_op)
                        op <= op + 2'd1;
                    else begin
                        op <= 2'd0;
                        if (!last_addr)
                            addr <= addr + 1'b1;
                        else begin
                            addr <= {AW{1'b0}};
                            if (elem != NUM_ELEM - 1)
                                elem <= elem + 3'd1;
                            else begin
                                elem <= 3'd0;
                                if (bg != NUM_BG - 1)
                                    bg <= bg + 2'd1;
                                else
                                    state <= S_DONE;
                            end
                        end
                    end
                S_DONE: begin
                    busy <= 1'b0;
                    done <= 1'b1;
                    state <= S_IDLE;
                end
                default: state <= S_IDLE;
            endcase
        end
endmodule

module sram_with_bist #(parameter AW = 8, parameter DW = 16) (
    input  wire          clk,
    input  wire          rst_n,
    input  wire          test_mode,
    input  wire          bist_start,
    output wire          bist_done,
    output wire          bist_fail,
    input  wire          f_en,
    input  wire          f_we,
    input  wire [AW-1:0] f_addr,
    input  wire [DW-1:0] f_wdata,
    output reg  [DW-1:0] f_rdata
);
    wire b_en, b_we;
    wire [AW-1:0] b_addr, fail_addr;
    wire [DW-1:0] b_wdata, fail_data;
    wire busy;
    reg [DW-1:0] mem [0:(1 << AW) - 1];

    wire en = test_mode ? b_en : f_en;
    wire we = test_mode ? b_we : f_we;
    wire [AW-1:0] addr = test_mode ? b_addr : f_addr;
    wire [DW-1:0] wdata = test_mode ? b_wdata : f_wdata;

    always @(posedge clk)
        if (en) begin
            if (we) mem[addr] <= wdata;
            f_rdata <= mem[addr];
        end

    mbist_ctrl #(.AW(AW), .DW(DW), .NUM_BG(2)) u_bist (
        .clk(clk), .rst_n(rst_n), .start(bist_start), .busy(busy), .done(bist_done), .fail(bist_fail),
        .fail_addr(fail_addr), .fail_data(fail_data), .mem_en(b_en), .mem_we(b_we), .mem_addr(b_addr),
        .mem_wdata(b_wdata), .mem_rdata(f_rdata));
endmodule

module mbist_top (clk, rst_n, start, done, fail);
    input clk, rst_n, start;
    output [1:0] done, fail;
    wire [47:0] rd0;
    wire [7:0] rd1;
    sram_with_bist #(.AW(6), .DW(48)) m0 (
        .clk(clk), .rst_n(rst_n), .test_mode(1'b1), .bist_start(start), .bist_done(done[0]), .bist_fail(fail[0]),
        .f_en(1'b0), .f_we(1'b0), .f_addr(6'd0), .f_wdata(48'd0), .f_rdata(rd0));
    sram_with_bist #(.AW(10), .DW(8)) m1 (
        .clk(clk), .rst_n(rst_n), .test_mode(1'b1), .bist_start(start), .bist_done(done[1]), .bist_fail(fail[1]),
        .f_en(1'b0), .f_we(1'b0), .f_addr(10'd0), .f_wdata(8'd0), .f_rdata(rd1));
endmodule
