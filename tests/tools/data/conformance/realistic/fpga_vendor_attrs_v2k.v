// Vendor-flavoured FPGA Verilog-2001: a target chosen by `ifdef XILINX / `elsif ALTERA /
// `else, primitives of the chosen vendor instantiated with parameter overrides (the cells
// themselves come from the vendor's library), the other vendor's megafunction configured by
// defparam, synthesis attributes on registers, memories, nets, instances and modules
// (ram_style, keep, async_reg, shreg_extract, max_fanout, dont_touch, use_dsp, iob), and
// generic inferred fallbacks.
`ifndef FPGA_TARGET_SET
`define FPGA_TARGET_SET
`define XILINX
`endif

(* keep_hierarchy = "yes" *)
module vend_sync_bit #(parameter STAGES = 3, parameter [0:0] INIT = 1'b0) (
    input  wire clk,
    input  wire d,
    output wire q
);
    (* async_reg = "true", shreg_extract = "no" *) reg [STAGES-1:0] sync_ff = {STAGES{INIT}};
    always @(posedge clk) sync_ff <= {sync_ff[STAGES-2:0], d};
    assign q = sync_ff[STAGES-1];
endmodule

module vend_bram_sdp #(
    parameter AW = 10,
    parameter DW = 36,
    parameter INIT_FILE = "",
    parameter OUT_REG = 1
) (
    input  wire          wclk,
    input  wire          we,
    input  wire [AW-1:0] waddr,
    input  wire [DW-1:0] wdata,
    input  wire          rclk,
    input  wire          re,
    input  wire [AW-1:0] raddr,
    output wire [DW-1:0] rdata
);
    (* ram_style = "block" *) reg [DW-1:0] mem [0:(1<<AW)-1];
    reg [DW-1:0] rd_q, rd_q2;

    generate
        (* keep_hierarchy = "no" *)
        if (INIT_FILE != "") begin : g_init
            initial $readmemh(INIT_FILE, mem);
        end
    endgenerate

    always @(posedge wclk) if (we) mem[waddr] <= wdata;
    always @(posedge rclk) begin
        if (re) rd_q <= mem[raddr];
        rd_q2 <= rd_q;
    end
    assign rdata = OUT_REG ? rd_q2 : rd_q;
endmodule

module vend_dsp_mac #(parameter AW = 25, parameter BW = 18, parameter PW = 48) (
    input  wire                 clk,
    input  wire                 ce,
    input  wire                 clr,
    input  wire signed [AW-1:0] a,
    input  wire signed [BW-1:0] b,
    output wire signed [PW-1:0] p
);
    (* use_dsp = "yes" *) reg signed [PW-1:0] acc;
    reg signed [AW-1:0] a_q;
    reg signed [BW-1:0] b_q;
    (* keep = "true" *) reg signed [AW+BW-1:0] m_q;
    always @(posedge clk)
        if (ce) begin
            a_q <= a;
            b_q <= b;
            m_q <= a_q * b_q;
            acc <= clr ? {{(PW-AW-BW){m_q[AW+BW-1]}}, m_q} : acc + m_q;
        end
    assign p = acc;
endmodule

module vend_clk_io (
    input  wire       clk_in_p,
    input  wire       clk_in_n,
    input  wire       rst_in,
    input  wire [3:0] din,
    output wire [3:0] dout_pad,
    output wire       clk_sys,
    output wire       clk_fast,
    output wire       locked
);
    wire clk_ibuf, clk_fb, clk0_unbuf, clk1_unbuf;
    (* max_fanout = 32 *) reg rst_sys;
    (* iob = "true" *) reg [3:0] dout_q;

`ifdef XILINX
    IBUFDS #(
        .DIFF_TERM("TRUE"),
        .IBUF_LOW_PWR("FALSE"),
        .IOSTANDARD("LVDS_25")
    ) u_ibufds (.I(clk_in_p), .IB(clk_in_n), .O(clk_ibuf));

    (* dont_touch = "true" *)
    MMCME2_BASE #(
        .BANDWIDTH("OPTIMIZED"),
        .CLKIN1_PERIOD(8.000),
        .CLKFBOUT_MULT_F(8.000),
        .DIVCLK_DIVIDE(1),
        .CLKOUT0_DIVIDE_F(8.000),
        .CLKOUT1_DIVIDE(4),
        .CLKOUT1_PHASE(0.000),
        .STARTUP_WAIT("FALSE")
    ) u_mmcm (
        .CLKIN1(clk_ibuf), .CLKFBIN(clk_fb), .CLKFBOUT(clk_fb),
        .CLKOUT0(clk0_unbuf), .CLKOUT1(clk1_unbuf), .CLKOUT2(), .CLKOUT3(),
        .LOCKED(locked), .PWRDWN(1'b0), .RST(rst_in)
    );
    BUFG u_bufg0 (.I(clk0_unbuf), .O(clk_sys));
    BUFG u_bufg1 (.I(clk1_unbuf), .O(clk_fast));

    genvar gi;
    generate
        for (gi = 0; gi < 4; gi = gi + 1) begin : g_oddr
            ODDR #(.DDR_CLK_EDGE("SAME_EDGE"), .INIT(1'b0), .SRTYPE("SYNC")) u_oddr (
                .Q(dout_pad[gi]), .C(clk_fast), .CE(1'b1), .D1(dout_q[gi]), .D2(~dout_q[gi]), .R(1'b0), .S(1'b0)
            );
        end
    endgenerate
`elsif ALTERA
    altpll u_pll (.inclk({1'b0, clk_in_p}), .clk({clk1_unbuf, clk0_unbuf}), .locked(locked), .areset(rst_in));
    defparam u_pll.operation_mode = "NORMAL",
             u_pll.inclk0_input_frequency = 8000,
             u_pll.clk0_multiply_by = 1,
             u_pll.clk1_multiply_by = 2,
             u_pll.lpm_type = "altpll";
    assign clk_sys = clk0_unbuf;
    assign clk_fast = clk1_unbuf;
    assign dout_pad = dout_q;
`else
    assign clk_sys  = clk_in_p;
    assign clk_fast = clk_in_p;
    assign locked   = ~rst_in;
    assign dout_pad = dout_q;
`endif

    always @(posedge clk_sys or negedge locked)
        if (!locked) rst_sys <= 1'b1;
        else rst_sys <= 1'b0;

    always @(posedge clk_fast) dout_q <= rst_sys ? 4'h0 : din;
endmodule

module vend_top (
    input  wire        clk_p,
    input  wire        clk_n,
    input  wire        rst,
    input  wire [3:0]  din,
    output wire [3:0]  dout,
    input  wire        async_in,
    output wire [47:0] mac_out,
    output wire [35:0] ram_out
);
    wire clk, clk2, locked, synced;
    reg  [9:0] addr;
    (* keep *) wire [35:0] ram_wdata = {addr, addr, addr, addr[5:0]};

    vend_clk_io u_clk (
        .clk_in_p(clk_p), .clk_in_n(clk_n), .rst_in(rst), .din(din), .dout_pad(dout),
        .clk_sys(clk), .clk_fast(clk2), .locked(locked)
    );
    vend_sync_bit #(.STAGES(2)) u_sync (.clk(clk), .d(async_in), .q(synced));
    vend_dsp_mac #(.AW(25), .BW(18)) u_mac (
        .clk(clk), .ce(synced), .clr(~locked), .a({15'd0, addr}), .b(18'sd3), .p(mac_out)
    );
    (* dont_touch = "yes" *)
    vend_bram_sdp #(.AW(10), .DW(36), .INIT_FILE("")) u_ram (
        .wclk(clk), .we(synced), .waddr(addr), .wdata(ram_wdata), .rclk(clk2), .re(1'b1), .raddr(~addr),
        .rdata(ram_out)
    );
    always @(posedge clk) addr <= locked ? addr + 10'd1 : 10'd0;
endmodule
