// Pseudo-random sequence generators and checkers: the feedback taps of each standard length
// come from a table indexed by the length, the Fibonacci or Galois form is picked by a
// generate, several bits are produced per clock by unrolling, and the checker locks onto
// the incoming stream before it counts errors.

package kq_prbs_pkg;
    typedef enum logic [1:0] {Fibonacci, Galois} lfsr_form_e;

    // Taps (as a mask of stages feeding back) for the usual lengths; 0 marks an unknown one.
    function automatic logic [63:0] taps_for(int unsigned len);
        unique case (len)
            7:  return 64'h60;
            9:  return 64'h110;
            11: return 64'h500;
            15: return 64'h6000;
            20: return 64'h90000;
            23: return 64'h420000;
            31: return 64'h48000000;
            58: return 64'h0200_0080_0000_0000 >> 0;
            default: return 64'h0;
        endcase
    endfunction
endpackage

module kq_prbs_gen
    import kq_prbs_pkg::*;
#(
    parameter int unsigned Len = 31,
    parameter int unsigned Width = 16,
    parameter lfsr_form_e Form = Fibonacci,
    parameter logic [Len-1:0] Seed = '1
) (
    input  logic             clk_i,
    input  logic             rst_ni,
    input  logic             en_i,
    input  logic             inject_i,
    output logic [Width-1:0] data_o
);
    localparam logic [Len-1:0] Taps = Len'(taps_for(Len));

    logic [Len-1:0] state_q, state_d;
    logic [Width-1:0] bits;

    if (Form == Fibonacci) begin : gen_fib
        always_comb begin
            state_d = state_q;
            for (int unsigned b = 0; b < Width; b++) begin
                bits[Width-1-b] = ^(state_d & Taps);
                state_d = {state_d[Len-2:0], bits[Width-1-b]};
            end
        end
    end else begin : gen_galois
        always_comb begin
            state_d = state_q;
            for (int unsigned b = 0; b < Width; b++) begin
                bits[Width-1-b] = state_d[Len-1];
                state_d = {state_d[Len-2:0], 1'b0} ^ (state_d[Len-1] ? Taps : '0);
            end
        end
    end

    always_ff @(posedge clk_i or negedge rst_ni)
        if (!rst_ni) state_q <= Seed;
        else if (en_i) state_q <= state_d;

    assign data_o = bits ^ {{(Width-1){1'b0}}, inject_i};

    initial begin
        if (Taps == '0) $error("kq_prbs_gen: no taps known for length %0d", Len);
    end
endmodule

// The checker seeds its own register from the received bits, then predicts each word.
module kq_prbs_chk
    import kq_prbs_pkg::*;
#(
    parameter int unsigned Len = 31,
    parameter int unsigned Width = 16,
    parameter int unsigned LockWords = 4
) (
    input  logic             clk_i,
    input  logic             rst_ni,
    input  logic             valid_i,
    input  logic [Width-1:0] data_i,
    output logic             locked_o,
    output logic [31:0]      errors_o
);
    localparam logic [Len-1:0] Taps = Len'(taps_for(Len));

    logic [Len-1:0] state_q;
    logic [Width-1:0] expect_bits;
    logic [Len-1:0] next_state;
    logic [$clog2(LockWords+1)-1:0] good_q;

    // the prediction runs on the stream itself while unlocked (self-synchronising)
    always_comb begin
        logic [Len-1:0] s;
        s = state_q;
        for (int unsigned b = 0; b < Width; b++) begin
            expect_bits[Width-1-b] = ^(s & Taps);
            s = {s[Len-2:0], locked_o ? expect_bits[Width-1-b] : data_i[Width-1-b]};
        end
        next_state = s;
    end

    wire [Width-1:0] diff = expect_bits ^ data_i;

    always_ff @(posedge clk_i or negedge rst_ni) begin
        if (!rst_ni) begin
            state_q <= '0;
            good_q <= '0;
            locked_o <= 1'b0;
            errors_o <= '0;
        end else if (valid_i) begin
            state_q <= next_state;
            if (!locked_o) begin
                good_q <= diff == '0 ? good_q + 1'b1 : '0;
                if (good_q == LockWords) locked_o <= 1'b1;
            end else begin
                errors_o <= errors_o + 32'($countones(diff));
                if ($countones(diff) > Width / 2) locked_o <= 1'b0;
            end
        end
    end
endmodule

// Pattern selection of a test port: wildcard rows match the command, and a fixed row
// matches against a command read with unknown bits as wildcards.
module kq_prbs_port (
    input  logic        clk_i,
    input  logic        rst_ni,
    input  logic [3:0]  cmd_i,
    input  logic [15:0] rx_i,
    output logic [15:0] tx_o,
    output logic        locked_o,
    output logic [31:0] errors_o
);
    logic [15:0] p7, p31, p15g;
    logic sel_p7, sel_p31, sel_p15, invert;

    always_comb begin
        {sel_p7, sel_p31, sel_p15, invert} = '0;
        casez (cmd_i)
            4'b00??: sel_p7 = 1'b1;
            4'b01?0: sel_p31 = 1'b1;
            4'b01?1: begin sel_p31 = 1'b1; invert = 1'b1; end
            4'b1???: sel_p15 = 1'b1;
            default: ;
        endcase
        casez (4'b11z?)
            cmd_i: invert = ~invert;
            default: ;
        endcase
    end

    kq_prbs_gen #(.Len(7), .Width(16)) u_p7 (.clk_i, .rst_ni, .en_i(sel_p7), .inject_i(1'b0), .data_o(p7));
    kq_prbs_gen #(.Len(31), .Width(16)) u_p31 (.clk_i, .rst_ni, .en_i(sel_p31), .inject_i(1'b0), .data_o(p31));
    kq_prbs_gen #(.Len(15), .Width(16), .Form(kq_prbs_pkg::Galois), .Seed(15'h1)) u_p15 (
        .clk_i, .rst_ni, .en_i(sel_p15), .inject_i(cmd_i == 4'hf), .data_o(p15g));

    assign tx_o = (sel_p7 ? p7 : sel_p31 ? p31 : p15g) ^ {16{invert}};

    kq_prbs_chk #(.Len(31), .Width(16)) u_chk (.clk_i, .rst_ni, .valid_i(1'b1), .data_i(rx_i),
                                               .locked_o, .errors_o);
endmodule
