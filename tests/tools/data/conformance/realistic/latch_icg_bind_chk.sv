// Low-power register file pieces: an integrated clock-gating cell with an always_latch enable
// latch, a latch-based register file written through gated clocks per word, a retention
// shadow, and assertion modules bound to them from outside: an immediate assert final in a
// combinational block, deferred asserts, and binds to a module type and to one instance.
module lib_icg (
    input  logic clk,
    input  logic en,
    input  logic test_en,
    output logic gclk
);
    logic en_latched;

    // Transparent while the clock is low, so the enable cannot glitch the gated clock.
    always_latch begin
        if (!clk) en_latched = en || test_en;
    end

    assign gclk = clk && en_latched;
endmodule

module lpr_latch_rf #(
    parameter int WORDS = 8,
    parameter int W     = 32
) (
    input  logic                     clk,
    input  logic                     test_en,
    input  logic                     we,
    input  logic [$clog2(WORDS)-1:0] waddr,
    input  logic [W-1:0]             wdata,
    input  logic [$clog2(WORDS)-1:0] raddr_a,
    input  logic [$clog2(WORDS)-1:0] raddr_b,
    output logic [W-1:0]             rdata_a,
    output logic [W-1:0]             rdata_b
);
    logic [W-1:0]     mem [WORDS];
    logic [W-1:0]     wdata_q;
    logic [WORDS-1:0] wsel, gclk;

    // Write data is captured on the rising edge and held while the word's latch is open.
    always_ff @(posedge clk) if (we) wdata_q <= wdata;

    always_comb begin
        wsel = '0;
        if (we) wsel[waddr] = 1'b1;
    end

    for (genvar w = 0; w < WORDS; w++) begin : g_word
        lib_icg u_cg (.clk, .en(wsel[w]), .test_en, .gclk(gclk[w]));

        always_latch begin
            if (gclk[w]) mem[w] = wdata_q;
        end
    end

    assign rdata_a = mem[raddr_a];
    assign rdata_b = mem[raddr_b];

    always_comb begin
        // One word at most is written per cycle.
        assert final ($onehot0(wsel)) else $error("several words selected: %b", wsel);
    end
endmodule

module lpr_retention #(
    parameter int W = 16
) (
    input  logic         clk,
    input  logic         rst_n,
    input  logic         save,
    input  logic         restore,
    input  logic [W-1:0] d,
    output logic [W-1:0] q
);
    logic [W-1:0] shadow;

    always_latch begin
        if (save) shadow <= q;
    end

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n)      q <= '0;
        else if (restore) q <= shadow;
        else             q <= d;
    end
endmodule

// Checks for the gating cell: the gated clock only pulses while the clock is high.
module lpr_icg_chk (
    input logic clk,
    input logic gclk,
    input logic en
);
    always_comb begin
        assert #0 (!gclk || clk) else $error("gated clock high while clock low");
    end
endmodule

module lpr_rf_chk #(
    parameter int WORDS = 8
) (
    input logic                     clk,
    input logic                     we,
    input logic [$clog2(WORDS)-1:0] waddr,
    input logic [$clog2(WORDS)-1:0] raddr_a
);
    logic collide;
    assign collide = we && waddr == raddr_a;

    always @(posedge clk) begin
        a_addr_known: assert final (!$isunknown(waddr) || !we);
        if (collide) c_collide: cover (collide);
    end
endmodule

module lpr_top (
    input  logic        clk,
    input  logic        rst_n,
    input  logic        test_en,
    input  logic        we,
    input  logic [2:0]  waddr,
    input  logic [31:0] wdata,
    input  logic [2:0]  ra,
    input  logic [2:0]  rb,
    output logic [31:0] da,
    output logic [31:0] db,
    input  logic        save,
    input  logic        restore,
    output logic [15:0] state
);
    lpr_latch_rf #(.WORDS(8), .W(32)) u_rf (
        .clk, .test_en, .we, .waddr, .wdata,
        .raddr_a(ra), .raddr_b(rb), .rdata_a(da), .rdata_b(db)
    );

    lpr_retention #(.W(16)) u_ret (
        .clk, .rst_n, .save, .restore, .d(da[15:0]), .q(state)
    );
endmodule

// Every gating cell gets the clock check; the register file in the top gets the port check.
bind lib_icg lpr_icg_chk u_icg_chk (.clk(clk), .gclk(gclk), .en(en));
bind lpr_latch_rf : lpr_top.u_rf lpr_rf_chk #(.WORDS(8)) u_rf_chk (.clk, .we, .waddr, .raddr_a);
