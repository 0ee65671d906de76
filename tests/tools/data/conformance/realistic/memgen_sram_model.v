// A single-port and a two-port SRAM model as memory compilers deliver them: power pins under
// `ifdef, a behavioural array with bit-write masks, X-corruption of the whole array or a row
// by tasks when an address or control input is unknown, notifier-driven corruption from the
// timing checks, a specify block with conditional paths, $setuphold with delayed signals and
// $width/$period checks, messages naming the instance with %m, and a retention/light-sleep
// input that gates access.
`timescale 1ns/1ps
`celldefine
module sram_sp_256x32 (
`ifdef MEM_POWER_PINS
    VDD,
    VSS,
`endif
    CLK, CEN, WEN, BWEN, A, D, Q, LS
);
    parameter WORDS = 256;
    parameter BITS = 32;
    parameter ABITS = 8;
    parameter VERBOSE = 1;
`ifdef MEM_POWER_PINS
    inout VDD;
    inout VSS;
`endif
    input              CLK;
    input              CEN;
    input              WEN;
    input  [BITS-1:0]  BWEN;
    input  [ABITS-1:0] A;
    input  [BITS-1:0]  D;
    output [BITS-1:0]  Q;
    input              LS;

    reg    [BITS-1:0]  mem [0:WORDS-1];
    reg    [BITS-1:0]  q_reg;
    reg                notifier;
    wire               CLK_d, CEN_d, WEN_d;
    wire   [ABITS-1:0] A_d;
    wire   [BITS-1:0]  D_d, BWEN_d;
    wire               access_ok = !LS;
    integer            i;

    // The delayed copies the timing checks drive when negative limits are used.
    assign CLK_d  = CLK;
    assign CEN_d  = CEN;
    assign WEN_d  = WEN;
    assign A_d    = A;
    assign D_d    = D;
    assign BWEN_d = BWEN;

    task corrupt_all;
        begin
            for (i = 0; i < WORDS; i = i + 1) mem[i] = {BITS{1'bx}};
            q_reg = {BITS{1'bx}};
            if (VERBOSE) $display("%t %m: whole array corrupted", $realtime);
        end
    endtask

    task corrupt_row;
        input [ABITS-1:0] row;
        begin
            mem[row] = {BITS{1'bx}};
            if (VERBOSE) $display("%t %m: row %0d corrupted", $realtime, row);
        end
    endtask

    always @(posedge CLK_d) begin
        if (access_ok) begin
            if (CEN_d === 1'b0) begin
                if (^A_d === 1'bx) begin
                    if (WEN_d !== 1'b1) corrupt_all;
                    q_reg = {BITS{1'bx}};
                end else if (A_d >= WORDS) begin
                    if (VERBOSE) $display("%t %m: address %0d out of range", $realtime, A_d);
                    q_reg = {BITS{1'bx}};
                end else if (WEN_d === 1'b0) begin
                    mem[A_d] = (mem[A_d] & BWEN_d) | (D_d & ~BWEN_d);
                end else if (WEN_d === 1'b1) begin
                    q_reg = mem[A_d];
                end else begin
                    corrupt_row(A_d);
                    q_reg = {BITS{1'bx}};
                end
            end else if (CEN_d !== 1'b1) begin
                corrupt_all;
            end
        end
    end

    always @(notifier) begin
        if (CEN_d !== 1'b1) begin
            if (WEN_d !== 1'b1) corrupt_all;
            q_reg = {BITS{1'bx}};
        end
    end

    always @(LS)
        if (LS === 1'bx) corrupt_all;

    assign Q = q_reg;

    specify
        specparam tCYC = 2.0, tCKH = 0.6, tCKL = 0.6;
        specparam tAS = 0.12, tAH = 0.08, tDS = 0.1, tDH = 0.06, tCS = 0.15, tCH = 0.05;
        specparam tCQ = 0.85;
        if (!CEN && WEN) (posedge CLK => (Q[0] : 1'bx)) = (tCQ, tCQ);
        if (!CEN && WEN) (posedge CLK => (Q[BITS-1] : 1'bx)) = (tCQ, tCQ);
        $setuphold(posedge CLK, negedge CEN, tCS, tCH, notifier, , , CLK_d, CEN_d);
        $setuphold(posedge CLK, posedge CEN, tCS, tCH, notifier, , , CLK_d, CEN_d);
        $setuphold(posedge CLK &&& !CEN, negedge WEN, tCS, tCH, notifier);
        $setuphold(posedge CLK &&& !CEN, posedge A[0], tAS, tAH, notifier);
        $setuphold(posedge CLK &&& !CEN, negedge A[0], tAS, tAH, notifier);
        $setuphold(posedge CLK &&& !CEN, posedge D[0], tDS, tDH, notifier);
        $width(posedge CLK &&& !CEN, tCKH, 0, notifier);
        $width(negedge CLK &&& !CEN, tCKL, 0, notifier);
        $period(posedge CLK &&& !CEN, tCYC, notifier);
    endspecify
endmodule
`endcelldefine

`timescale 1ns/1ps
`celldefine
module sram_2p_64x16 (QA, CLKA, CENA, AA, CLKB, CENB, AB, DB);
    parameter WORDS = 64;
    parameter BITS  = 16;
    parameter ABITS = 6;
    output [BITS-1:0]  QA;
    input              CLKA, CENA;
    input  [ABITS-1:0] AA;
    input              CLKB, CENB;
    input  [ABITS-1:0] AB;
    input  [BITS-1:0]  DB;

    reg [BITS-1:0]  mem [0:WORDS-1];
    reg [BITS-1:0]  qa_r;
    reg [ABITS-1:0] last_wr;
    reg             wr_pending;
    reg             notify_a, notify_b;
    realtime        t_wr;

    always @(posedge CLKB)
        if (CENB === 1'b0) begin
            if (^AB === 1'bx) mem[0] = {BITS{1'bx}};
            else begin
                mem[AB] = DB;
                last_wr = AB;
                wr_pending = 1'b1;
                t_wr = $realtime;
            end
        end

    always @(posedge CLKA)
        if (CENA === 1'b0) begin
            // A read of the row written less than a cycle ago returns unknown bits.
            if (wr_pending && AA === last_wr && ($realtime - t_wr) < 1.0) qa_r = {BITS{1'bx}};
            else qa_r = mem[AA];
            wr_pending = 1'b0;
        end

    always @(notify_a) qa_r = {BITS{1'bx}};
    always @(notify_b) if (^AB !== 1'bx) mem[AB] = {BITS{1'bx}};

    assign QA = qa_r;

    specify
        (posedge CLKA => (QA +: 1'b0)) = (0.7:0.9:1.2, 0.7:0.9:1.2);
        $setup(AA, posedge CLKA &&& !CENA, 0.1, notify_a);
        $hold(posedge CLKA &&& !CENA, AA, 0.05, notify_a);
        $setuphold(posedge CLKB &&& !CENB, DB, 0.1, 0.05, notify_b);
        $setuphold(posedge CLKB &&& !CENB, AB, 0.1, 0.05, notify_b);
        $recrem(posedge CLKA, posedge CLKB, 0.3, 0.3, notify_b);
    endspecify
endmodule
`endcelldefine
