// Chip top with its pad ring: bidirectional pads, pulls, an open-drain bus, a level shifter
// built from gates with strengths, a charge-holding bus keeper and the switch models of an
// analog mux, around a core with a glitch-free clock switch and a reset synchroniser.

`timescale 1ns / 10ps

module kq_pad_bidir (pad, to_core, from_core, oe, pu_en, pd_en);
    inout pad;
    output to_core;
    input from_core, oe, pu_en, pd_en;

    assign pad = oe ? from_core : 1'bz;
    assign to_core = pad;

    // weak pulls through switches the enables open
    wire pu_net, pd_net;
    pullup (weak1) pu_src (pu_net);
    pulldown (weak0) pd_src (pd_net);
    tranif1 pu_sw (pad, pu_net, pu_en);
    tranif1 pd_sw (pad, pd_net, pd_en);
endmodule

module kq_pad_od (pad, to_core, pull_low);
    inout pad;
    output to_core;
    input pull_low;
    // open drain: drives only the low level, the board pulls it up
    bufif1 (strong0, highz1) drv (pad, 1'b0, pull_low);
    buf (to_core, pad);
endmodule

// 1.8 V to 3.3 V shifter as the cell library describes it: a cross-coupled pair of weak
// keepers and a strong pull-down per side.
module kq_lvl_shift (in_lv, out_hv);
    input in_lv;
    output out_hv;
    wire in_n, node_a, node_b;
    not #(0.05) inv_lv (in_n, in_lv);
    bufif1 (strong0, weak1) #(0.1, 0.12) pd_a (node_a, 1'b0, in_lv);
    bufif1 (strong0, weak1) #(0.1, 0.12) pd_b (node_b, 1'b0, in_n);
    not (weak0, weak1) keep_a (node_a, node_b);
    not (weak0, weak1) keep_b (node_b, node_a);
    buf (strong0, strong1) #0.08 drive (out_hv, node_b);
endmodule

// Analog multiplexer from transmission gates, with a resistive path for the test input.
module kq_amux (out, in0, in1, tin, sel, sel_n, test_en);
    inout out;
    inout in0, in1, tin;
    input sel, sel_n, test_en;
    cmos tg0 (out, in0, sel_n, sel);
    cmos tg1 (out, in1, sel, sel_n);
    rnmos tg_test (out, tin, test_en);
    rcmos (out, tin, test_en, 1'b0);
endmodule

// Bus keeper: a charge-storage net holds the last driven value while no driver is on.
module kq_bus_keeper (bus, drv_val, drv_en, sense);
    inout [3:0] bus;
    input [3:0] drv_val;
    input drv_en;
    output [3:0] sense;
    trireg (medium) [3:0] held;
    trireg (small) #(0, 0, 50) leak_node;
    assign held = drv_en ? drv_val : 4'bzzzz;
    assign bus = held;
    assign sense = bus;
    assign leak_node = drv_en ? drv_val[0] : 1'bz;
endmodule

// Glitch-free switch between two clocks: each side's enable is synchronised on its own
// falling edge, and a side turns on only after the other has turned off.
module kq_clk_switch (clk_a, clk_b, rst_n, sel_b, clk_out);
    input clk_a, clk_b, rst_n, sel_b;
    output clk_out;

    (* ASYNC_REG = "TRUE" *) reg [1:0] a_sync;
    (* ASYNC_REG = "TRUE" *) reg [1:0] b_sync;

    always @(negedge clk_a or negedge rst_n)
        if (!rst_n) a_sync <= 2'b00;
        else a_sync <= {a_sync[0], ~sel_b & ~b_sync[1]};

    always @(negedge clk_b or negedge rst_n)
        if (!rst_n) b_sync <= 2'b00;
        else b_sync <= {b_sync[0], sel_b & ~a_sync[1]};

    wire gated_a, gated_b;
    and (gated_a, clk_a, a_sync[1]);
    and (gated_b, clk_b, b_sync[1]);
    or (clk_out, gated_a, gated_b);
endmodule

module kq_rst_sync (clk, arst_n, srst_n);
    parameter STAGES = 3;
    input clk, arst_n;
    output srst_n;
    (* ASYNC_REG = "TRUE", dont_touch = "true" *) reg [STAGES-1:0] chain;
    always @(posedge clk or negedge arst_n)
        if (!arst_n) chain <= {STAGES{1'b0}};
        else chain <= {chain[STAGES-2:0], 1'b1};
    assign srst_n = chain[STAGES-1];
endmodule

// Isolation cell of a switchable domain: clamps the signal low while the domain is off.
module kq_iso_lo (in, iso_n, out);
    input in, iso_n;
    output out;
    and (out, in, iso_n);
endmodule

module kq_chip_top (PAD_CLK_A, PAD_CLK_B, PAD_RST_N, PAD_GPIO, PAD_SDA, PAD_SCL, PAD_AIN, PAD_AOUT, PAD_SEL);
    input PAD_CLK_A, PAD_CLK_B, PAD_RST_N, PAD_SEL;
    inout [7:0] PAD_GPIO;
    inout PAD_SDA, PAD_SCL;
    inout [1:0] PAD_AIN;
    inout PAD_AOUT;

    wire clk_core, rst_core_n;
    wire [7:0] gpio_in, gpio_out, gpio_oe;
    wire sda_in, scl_in, sda_low, scl_low;

    // an interrupt line any block may pull low, and a shared error flag any may raise
    wand irq_n;
    wor err_any;
    tri1 [3:0] strap;
    tri0 test_mode;
    tri [3:0] dbg_bus;

    kq_clk_switch u_clksw (.clk_a(PAD_CLK_A), .clk_b(PAD_CLK_B), .rst_n(PAD_RST_N), .sel_b(PAD_SEL), .clk_out(clk_core));
    kq_rst_sync #(.STAGES(2)) u_rsync (.clk(clk_core), .arst_n(PAD_RST_N), .srst_n(rst_core_n));

    genvar g;
    generate
        for (g = 0; g < 8; g = g + 1) begin : gpio
            kq_pad_bidir u_pad (
                .pad(PAD_GPIO[g]), .to_core(gpio_in[g]), .from_core(gpio_out[g]),
                .oe(gpio_oe[g]), .pu_en(g < 4), .pd_en(g >= 4));
        end
    endgenerate

    kq_pad_od u_sda (.pad(PAD_SDA), .to_core(sda_in), .pull_low(sda_low));
    kq_pad_od u_scl (.pad(PAD_SCL), .to_core(scl_in), .pull_low(scl_low));

    wire ain_sel = gpio_out[0];
    wire ain_sel_n;
    not (ain_sel_n, ain_sel);
    kq_amux u_amux (.out(PAD_AOUT), .in0(PAD_AIN[0]), .in1(PAD_AIN[1]), .tin(dbg_bus[0]),
                    .sel(ain_sel), .sel_n(ain_sel_n), .test_en(test_mode));

    kq_bus_keeper u_keep (.bus(dbg_bus), .drv_val(gpio_in[3:0]), .drv_en(test_mode), .sense());

    wire hv_scl;
    kq_lvl_shift u_ls (.in_lv(scl_in), .out_hv(hv_scl));

    // two sources of the wired-and interrupt and the wired-or error
    assign irq_n = ~(gpio_in[7] & rst_core_n);
    assign irq_n = sda_in;
    assign err_any = gpio_in[6] & gpio_in[5];
    assign err_any = ~rst_core_n;

    reg [7:0] out_q, oe_q;
    always @(posedge clk_core or negedge rst_core_n)
        if (!rst_core_n) begin
            out_q <= 8'h00;
            oe_q <= 8'h00;
        end else begin
            out_q <= {gpio_in[3:0], strap};
            oe_q <= {4'hf, {4{~irq_n}}};
        end

    wire [7:0] oe_iso;
    generate
        for (g = 0; g < 8; g = g + 1) begin : iso
            kq_iso_lo u_iso (.in(oe_q[g]), .iso_n(~err_any), .out(oe_iso[g]));
        end
    endgenerate

    assign gpio_out = out_q;
    assign gpio_oe = oe_iso;
    assign sda_low = out_q[0] & hv_scl;
    assign scl_low = out_q[1];
endmodule
