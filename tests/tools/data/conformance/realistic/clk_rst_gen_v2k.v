// Clock and reset generation as SoC infrastructure writes it in Verilog-2001: an even and an
// odd integer divider (the odd one with a negative-edge half), a glitch-free two-input clock
// multiplexer with cross-coupled enables synchronised on falling edges, a latch-based clock
// gate with a test enable, a reset synchroniser per domain, a power-on reset stretcher with a
// counter, a reset sequencer releasing domains in order, and a behavioural oscillator for
// simulation selected by `ifdef.
`define CRG_SIM_OSC

module crg_div_even #(parameter DIV = 4) (
    input  wire clk_in,
    input  wire rst_n,
    output reg  clk_out
);
    localparam CW = (DIV > 2) ? $clog2(DIV / 2) : 1;
    reg [CW-1:0] cnt;
    always @(posedge clk_in or negedge rst_n)
        if (!rst_n) begin
            cnt <= {CW{1'b0}};
            clk_out <= 1'b0;
        end else if (cnt == DIV / 2 - 1) begin
            cnt <= {CW{1'b0}};
            clk_out <= ~clk_out;
        end else
            cnt <= cnt + 1'b1;
endmodule

// Odd division: two counters on opposite edges, ORed for a 50% duty cycle.
module crg_div_odd #(parameter DIV = 3) (
    input  wire clk_in,
    input  wire rst_n,
    output wire clk_out
);
    localparam CW = $clog2(DIV);
    reg [CW-1:0] cnt;
    reg          pos_q, neg_q;
    always @(posedge clk_in or negedge rst_n)
        if (!rst_n) cnt <= {CW{1'b0}};
        else cnt <= (cnt == DIV - 1) ? {CW{1'b0}} : cnt + 1'b1;
    always @(posedge clk_in or negedge rst_n)
        if (!rst_n) pos_q <= 1'b0;
        else pos_q <= (cnt < (DIV - 1) / 2);
    always @(negedge clk_in or negedge rst_n)
        if (!rst_n) neg_q <= 1'b0;
        else neg_q <= pos_q;
    assign clk_out = pos_q | neg_q;
endmodule

module crg_glitch_free_mux (
    input  wire clk0,
    input  wire clk1,
    input  wire rst_n,
    input  wire sel,
    output wire clk_out
);
    reg en0_a, en0_b, en1_a, en1_b;
    always @(posedge clk0 or negedge rst_n)
        if (!rst_n) en0_a <= 1'b1;
        else en0_a <= ~sel & ~en1_b;
    always @(negedge clk0 or negedge rst_n)
        if (!rst_n) en0_b <= 1'b1;
        else en0_b <= en0_a;
    always @(posedge clk1 or negedge rst_n)
        if (!rst_n) en1_a <= 1'b0;
        else en1_a <= sel & ~en0_b;
    always @(negedge clk1 or negedge rst_n)
        if (!rst_n) en1_b <= 1'b0;
        else en1_b <= en1_a;
    assign clk_out = (clk0 & en0_b) | (clk1 & en1_b);
endmodule

module crg_clock_gate (
    input  wire clk,
    input  wire en,
    input  wire test_en,
    output wire gclk
);
    reg en_latched;
    // transparent while the clock is low
    always @(clk or en or test_en)
        if (!clk) en_latched <= en | test_en;
    assign gclk = clk & en_latched;
endmodule

module crg_rst_sync #(parameter STAGES = 2) (
    input  wire clk,
    input  wire arst_n,
    output wire srst_n
);
    reg [STAGES-1:0] sync;
    always @(posedge clk or negedge arst_n)
        if (!arst_n) sync <= {STAGES{1'b0}};
        else sync <= {sync[STAGES-2:0], 1'b1};
    assign srst_n = sync[STAGES-1];
endmodule

module crg_por #(parameter HOLD_CYCLES = 1000) (
    input  wire clk,
    input  wire ext_rst_n,
    output reg  por_n
);
    localparam CW = $clog2(HOLD_CYCLES + 1);
    reg [CW-1:0] cnt = {CW{1'b0}};
    initial por_n = 1'b0;
    always @(posedge clk)
        if (!ext_rst_n) begin
            cnt <= {CW{1'b0}};
            por_n <= 1'b0;
        end else if (cnt != HOLD_CYCLES[CW-1:0]) begin
            cnt <= cnt + 1'b1;
            por_n <= 1'b0;
        end else
            por_n <= 1'b1;
endmodule

// Releases N domains one after another, each a fixed number of cycles after the one before.
module crg_rst_seq #(parameter N = 3, parameter GAP = 8) (
    input  wire         clk,
    input  wire         rst_n,
    output reg  [N-1:0] dom_rst_n
);
    localparam GW = $clog2(GAP + 1);
    localparam IW = $clog2(N + 1);
    reg [GW-1:0] gap_cnt;
    reg [IW-1:0] idx;
    always @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            gap_cnt <= {GW{1'b0}};
            idx <= {IW{1'b0}};
            dom_rst_n <= {N{1'b0}};
        end else if (idx < N) begin
            if (gap_cnt == GAP) begin
                gap_cnt <= {GW{1'b0}};
                dom_rst_n[idx] <= 1'b1;
                idx <= idx + 1'b1;
            end else
                gap_cnt <= gap_cnt + 1'b1;
        end
endmodule

module crg_top (
    input  wire       ref_clk,
    input  wire       alt_clk,
    input  wire       ext_rst_n,
    input  wire       clk_sel,
    input  wire       cpu_clk_en,
    input  wire       scan_mode,
    output wire       cpu_clk,
    output wire       bus_clk,
    output wire       slow_clk,
    output wire [2:0] dom_rst_n,
    output wire       bus_rst_n
);
    wire por_n, mux_clk, div3_clk;

`ifdef CRG_SIM_OSC
    // A free-running oscillator for simulation replaces the pad clock.
    reg osc;
    initial begin
        osc = 1'b0;
        forever #5 osc = ~osc;
    end
    wire src_clk = osc;
`else
    wire src_clk = ref_clk;
`endif

    crg_por #(.HOLD_CYCLES(16)) u_por (.clk(src_clk), .ext_rst_n(ext_rst_n), .por_n(por_n));
    crg_glitch_free_mux u_mux (.clk0(src_clk), .clk1(alt_clk), .rst_n(por_n), .sel(clk_sel), .clk_out(mux_clk));
    crg_clock_gate u_cg (.clk(mux_clk), .en(cpu_clk_en), .test_en(scan_mode), .gclk(cpu_clk));
    crg_div_even #(.DIV(2)) u_div2 (.clk_in(mux_clk), .rst_n(por_n), .clk_out(bus_clk));
    crg_div_odd #(.DIV(3)) u_div3 (.clk_in(mux_clk), .rst_n(por_n), .clk_out(div3_clk));
    crg_div_even #(.DIV(8)) u_div8 (.clk_in(div3_clk), .rst_n(por_n), .clk_out(slow_clk));
    crg_rst_seq #(.N(3), .GAP(4)) u_seq (.clk(bus_clk), .rst_n(por_n), .dom_rst_n(dom_rst_n));
    crg_rst_sync #(3) u_bus_sync (.clk(bus_clk), .arst_n(dom_rst_n[0]), .srst_n(bus_rst_n));
endmodule
