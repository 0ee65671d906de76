// An RGMII-to-GMII adapter as FPGA Ethernet designs write it: double-data-rate input and
// output registers taken from the device library under `ifdef` (primitives instantiated
// with parameter overrides and attributes such as IOB packing), a portable behavioural model
// otherwise, a 90-degree clock phase supplied from outside, the in-band link status decoded
// from the idle nibbles, and the 10/100 mode that repeats each nibble.
`ifndef RGMII_VENDOR_XILINX
`ifndef RGMII_VENDOR_INTEL
`define RGMII_BEHAVIOURAL
`endif
`endif

`ifdef RGMII_BEHAVIOURAL
// Behavioural stand-ins for the device's DDR registers.
module rg_iddr (c, d, q_rise, q_fall);
    input c, d;
    output reg q_rise, q_fall;
    reg fall_hold;
    always @(negedge c) fall_hold <= d;
    always @(posedge c) begin
        q_rise <= d;
        q_fall <= fall_hold;
    end
endmodule

module rg_oddr (c, d_rise, d_fall, q);
    input c, d_rise, d_fall;
    output q;
    reg r, f;
    always @(posedge c) r <= d_rise;
    always @(negedge c) f <= d_fall;
    assign q = c ? r : f;
endmodule
`endif

module rgmii_phy_if (gtx_clk, gtx_clk90, rst, rgmii_rxc, rgmii_rxd, rgmii_rx_ctl, rgmii_txc, rgmii_txd,
                     rgmii_tx_ctl, gmii_rxd, gmii_rx_dv, gmii_rx_er, gmii_txd, gmii_tx_en, gmii_tx_er,
                     rx_clk, speed_1g, link_up, duplex_full);
    parameter USE_CLK90 = 1;
    input gtx_clk, gtx_clk90, rst;
    input rgmii_rxc;
    input [3:0] rgmii_rxd;
    input rgmii_rx_ctl;
    output rgmii_txc;
    output [3:0] rgmii_txd;
    output rgmii_tx_ctl;
    output reg [7:0] gmii_rxd;
    output reg gmii_rx_dv, gmii_rx_er;
    input [7:0] gmii_txd;
    input gmii_tx_en, gmii_tx_er;
    output rx_clk;
    input speed_1g;
    output reg link_up, duplex_full;

    wire [3:0] rxd_rise, rxd_fall;
    wire ctl_rise, ctl_fall;
    wire txc_src = USE_CLK90 ? gtx_clk90 : gtx_clk;

    assign rx_clk = rgmii_rxc;

    genvar i;
    generate
        for (i = 0; i < 4; i = i + 1) begin : g_rx
`ifdef RGMII_VENDOR_XILINX
            (* IOB = "TRUE" *)
            IDDR #(.DDR_CLK_EDGE("SAME_EDGE_PIPELINED"), .INIT_Q1(1'b0), .INIT_Q2(1'b0), .SRTYPE("SYNC"))
                iddr_d (.Q1(rxd_rise[i]), .Q2(rxd_fall[i]), .C(rgmii_rxc), .CE(1'b1), .D(rgmii_rxd[i]),
                        .R(1'b0), .S(1'b0));
`elsif RGMII_VENDOR_INTEL
            altddio_in #(.width(1), .intended_device_family("Cyclone V")) iddr_d (
                .datain(rgmii_rxd[i]), .inclock(rgmii_rxc), .dataout_h(rxd_rise[i]), .dataout_l(rxd_fall[i]));
`else
            rg_iddr iddr_d (.c(rgmii_rxc), .d(rgmii_rxd[i]), .q_rise(rxd_rise[i]), .q_fall(rxd_fall[i]));
`endif
        end
    endgenerate

`ifdef RGMII_VENDOR_XILINX
    IDDR #(.DDR_CLK_EDGE("SAME_EDGE_PIPELINED")) iddr_ctl (
        .Q1(ctl_rise), .Q2(ctl_fall), .C(rgmii_rxc), .CE(1'b1), .D(rgmii_rx_ctl), .R(1'b0), .S(1'b0));
`elsif RGMII_VENDOR_INTEL
    altddio_in #(.width(1)) iddr_ctl (.datain(rgmii_rx_ctl), .inclock(rgmii_rxc), .dataout_h(ctl_rise),
                                      .dataout_l(ctl_fall));
`else
    rg_iddr iddr_ctl (.c(rgmii_rxc), .d(rgmii_rx_ctl), .q_rise(ctl_rise), .q_fall(ctl_fall));
`endif

    // Receive: RX_CTL carries DV on the rising edge and DV xor ER on the falling edge.
    reg nibble_phase;
    always @(posedge rgmii_rxc)
        if (rst) begin
            gmii_rxd <= 8'h00;
            gmii_rx_dv <= 1'b0;
            gmii_rx_er <= 1'b0;
            link_up <= 1'b0;
            duplex_full <= 1'b0;
            nibble_phase <= 1'b0;
        end else begin
            gmii_rx_dv <= ctl_rise;
            gmii_rx_er <= ctl_rise ^ ctl_fall;
            if (speed_1g)
                gmii_rxd <= {rxd_fall, rxd_rise};
            else begin
                nibble_phase <= ctl_rise ? ~nibble_phase : 1'b0;
                if (nibble_phase) gmii_rxd[7:4] <= rxd_rise;
                else gmii_rxd[3:0] <= rxd_rise;
            end
            // Between frames the PHY reports link, speed and duplex on the data lines.
            if (!ctl_rise && !ctl_fall) begin
                link_up <= rxd_rise[0];
                duplex_full <= rxd_rise[3];
            end
        end

    // Transmit: at 10/100 both edges carry the same nibble, the low one first.
    reg tx_nibble;
    reg [3:0] tx_rise, tx_fall;
    reg tx_ctl_rise, tx_ctl_fall;
    always @(posedge gtx_clk)
        if (rst) begin
            tx_nibble <= 1'b0;
            tx_rise <= 4'h0;
            tx_fall <= 4'h0;
            tx_ctl_rise <= 1'b0;
            tx_ctl_fall <= 1'b0;
        end else begin
            tx_ctl_rise <= gmii_tx_en;
            tx_ctl_fall <= gmii_tx_en ^ gmii_tx_er;
            if (speed_1g) begin
                tx_rise <= gmii_txd[3:0];
                tx_fall <= gmii_txd[7:4];
            end else begin
                tx_nibble <= gmii_tx_en ? ~tx_nibble : 1'b0;
                tx_rise <= tx_nibble ? gmii_txd[7:4] : gmii_txd[3:0];
                tx_fall <= tx_nibble ? gmii_txd[7:4] : gmii_txd[3:0];
            end
        end

    generate
        for (i = 0; i < 4; i = i + 1) begin : g_tx
`ifdef RGMII_VENDOR_XILINX
            ODDR #(.DDR_CLK_EDGE("SAME_EDGE"), .INIT(1'b0), .SRTYPE("SYNC")) oddr_d (
                .Q(rgmii_txd[i]), .C(gtx_clk), .CE(1'b1), .D1(tx_rise[i]), .D2(tx_fall[i]), .R(1'b0), .S(1'b0));
`else
            rg_oddr oddr_d (.c(gtx_clk), .d_rise(tx_rise[i]), .d_fall(tx_fall[i]), .q(rgmii_txd[i]));
`endif
        end
    endgenerate

`ifdef RGMII_VENDOR_XILINX
    ODDR #(.DDR_CLK_EDGE("SAME_EDGE")) oddr_ctl (.Q(rgmii_tx_ctl), .C(gtx_clk), .CE(1'b1), .D1(tx_ctl_rise),
                                                 .D2(tx_ctl_fall), .R(1'b0), .S(1'b0));
    ODDR #(.DDR_CLK_EDGE("SAME_EDGE")) oddr_clk (.Q(rgmii_txc), .C(txc_src), .CE(1'b1), .D1(1'b1), .D2(1'b0),
                                                 .R(1'b0), .S(1'b0));
`else
    rg_oddr oddr_ctl (.c(gtx_clk), .d_rise(tx_ctl_rise), .d_fall(tx_ctl_fall), .q(rgmii_tx_ctl));
    rg_oddr oddr_clk (.c(txc_src), .d_rise(1'b1), .d_fall(1'b0), .q(rgmii_txc));
`endif
endmodule
