// Simulation models of an FPGA family's primitives: look-up tables indexed by their inputs,
// a carry chain, flops with timing checks, a multiply-accumulate block with many mode
// parameters and a dual-port block RAM whose width mode is chosen by a generate.

`timescale 1ps / 1ps

// Timing checks are on in this build; a functional build leaves the macro out.
`define KQ_TIMING

(* abc9_lut = 1, lib_whitebox *)
module kq_lut4 (output O, input I0, I1, I2, I3);
    parameter [15:0] INIT = 16'h0000;
    assign O = INIT >> {I3, I2, I1, I0};
    specify
        (I0 => O) = 124;
        (I1 => O) = 118;
        (I2 => O) = 101;
        (I3 => O) = 89;
    endspecify
endmodule

(* abc9_lut = 2 *)
module kq_lut6_2 (output O6, output O5, input I0, I1, I2, I3, I4, I5);
    parameter [63:0] INIT = 64'h0;
    wire [5:0] sel = {I5, I4, I3, I2, I1, I0};
    assign O6 = INIT[sel];
    assign O5 = INIT[sel[4:0]];
endmodule

(* abc9_box, lib_whitebox *)
module kq_carry8 (
    output [7:0] CO,
    output [7:0] O,
    input CI,
    input [7:0] DI,
    input [7:0] S
);
    wire [8:0] c;
    assign c[0] = CI;
    genvar k;
    generate
        for (k = 0; k < 8; k = k + 1) begin : stage
            assign O[k] = S[k] ^ c[k];
            assign c[k+1] = S[k] ? c[k] : DI[k];
            assign CO[k] = c[k+1];
        end
    endgenerate
    specify
        (CI => O) = (0:0:0, 0:0:0);
        (CI => CO) = (0:0:0);
        (S *> O) = 223;
        (DI *> CO) = 193;
    endspecify
endmodule

module kq_fdre (output reg Q, input C, input CE, input D, input R);
    parameter [0:0] INIT = 1'b0;
    parameter [0:0] IS_C_INVERTED = 1'b0;
    parameter [0:0] IS_D_INVERTED = 1'b0;
    parameter [0:0] IS_R_INVERTED = 1'b0;
    initial Q = INIT;

`ifdef KQ_TIMING
    reg notifier;
    wire c_in = C ^ IS_C_INVERTED;
    wire ce_on = CE;
    wire r_off = R ^ IS_R_INVERTED ^ 1'b1;
    wire check_d = ce_on && r_off;
`endif

    generate
        case (IS_C_INVERTED)
            1'b0: begin : rise
                always @(posedge C)
                    if (R ^ IS_R_INVERTED) Q <= 1'b0;
                    else if (CE) Q <= D ^ IS_D_INVERTED;
            end
            1'b1: begin : fall
                always @(negedge C)
                    if (R ^ IS_R_INVERTED) Q <= 1'b0;
                    else if (CE) Q <= D ^ IS_D_INVERTED;
            end
        endcase
    endgenerate

`ifdef KQ_TIMING
    specify
        if (check_d) (posedge C => (Q : D)) = (100:100:100, 100:100:100);
        (posedge C => (Q : 1'b0)) = (0:0:0);
        $setuphold(posedge C, posedge D, 0:0:0, 0:0:0, notifier, check_d, check_d);
        $setuphold(posedge C, negedge D, 0:0:0, 0:0:0, notifier, check_d, check_d);
        $setuphold(posedge C, posedge CE, 0:0:0, 0:0:0, notifier, r_off, r_off);
        $recrem(negedge R, posedge C, 0:0:0, 0:0:0, notifier);
        $period(posedge C, 0:0:0, notifier);
        $width(posedge C, 0:0:0, 0, notifier);
    endspecify
`endif
endmodule

// Multiply-accumulate block: pre-adder, 27x18 multiplier, 48-bit accumulator, with a
// register stage enabled per operand by parameter.
(* abc9_box, blackbox_box = "kq_dsp_mac" *)
module kq_dsp_mac (
    input CLK,
    input CEA, CEB, CEC, CEM, CEP,
    input RSTA, RSTB, RSTC, RSTM, RSTP,
    input [26:0] A,
    input [17:0] B,
    input [47:0] C,
    input [26:0] D,
    input [8:0] OPMODE,
    input [3:0] ALUMODE,
    input CARRYIN,
    output [47:0] P,
    output [3:0] CARRYOUT,
    output OVERFLOW,
    output UNDERFLOW,
    output PATTERNDETECT
);
    parameter integer AREG = 1;
    parameter integer BREG = 1;
    parameter integer CREG = 1;
    parameter integer DREG = 1;
    parameter integer MREG = 1;
    parameter integer PREG = 1;
    parameter integer ADREG = 1;
    parameter integer ACASCREG = 1;
    parameter integer BCASCREG = 1;
    parameter integer CARRYINREG = 1;
    parameter integer OPMODEREG = 1;
    parameter integer ALUMODEREG = 1;
    parameter AMULTSEL = "A";
    parameter BMULTSEL = "B";
    parameter PREADDINSEL = "A";
    parameter USE_MULT = "MULTIPLY";
    parameter USE_SIMD = "ONE48";
    parameter USE_PATTERN_DETECT = "NO_PATDET";
    parameter SEL_MASK = "MASK";
    parameter SEL_PATTERN = "PATTERN";
    parameter AUTORESET_PATDET = "NO_RESET";
    parameter [47:0] MASK = 48'h3fffffffffff;
    parameter [47:0] PATTERN = 48'h000000000000;
    parameter [47:0] RND = 48'h000000000000;
    parameter [3:0] IS_ALUMODE_INVERTED = 4'b0000;
    parameter [0:0] IS_CLK_INVERTED = 1'b0;
    parameter [0:0] IS_CARRYIN_INVERTED = 1'b0;
    parameter [8:0] IS_OPMODE_INVERTED = 9'b000000000;
    parameter [0:0] IS_RSTP_INVERTED = 1'b0;
    parameter integer LATENCY_CHECK = 0;

    reg [26:0] a_r;
    reg [17:0] b_r;
    reg [47:0] c_r;
    reg [26:0] d_r;
    reg [44:0] m_r;
    reg [47:0] p_r;

    wire [26:0] a_v = AREG ? a_r : A;
    wire [17:0] b_v = BREG ? b_r : B;
    wire [47:0] c_v = CREG ? c_r : C;
    wire [26:0] d_v = DREG ? d_r : D;
    wire [26:0] pre = PREADDINSEL == "A" ? a_v + d_v : d_v;
    wire [26:0] mul_a = AMULTSEL == "AD" ? pre : a_v;
    wire [44:0] product = $signed(mul_a) * $signed(b_v);
    wire [44:0] m_v = MREG ? m_r : product;
    wire [8:0] op = OPMODE ^ IS_OPMODE_INVERTED;
    wire [3:0] alu = ALUMODE ^ IS_ALUMODE_INVERTED;
    wire cin = CARRYIN ^ IS_CARRYIN_INVERTED;

    reg [47:0] x_mux, z_mux;
    always @* begin
        case (op[1:0])
            2'b00: x_mux = 48'd0;
            2'b01: x_mux = {{3{m_v[44]}}, m_v};
            2'b10: x_mux = p_r;
            default: x_mux = {a_v[17:0], b_v, 12'd0};
        endcase
        case (op[6:4])
            3'b000: z_mux = 48'd0;
            3'b001: z_mux = 48'd0;
            3'b010: z_mux = p_r;
            3'b011: z_mux = c_v;
            3'b100: z_mux = p_r;
            3'b101: z_mux = {{17{p_r[47]}}, p_r[47:17]};
            default: z_mux = RND;
        endcase
    end

    wire [48:0] sum = alu[1:0] == 2'b11 ? {1'b0, z_mux} - {1'b0, x_mux} - cin
                                        : {1'b0, z_mux} + {1'b0, x_mux} + cin;

    wire clk_i = CLK ^ IS_CLK_INVERTED;
    always @(posedge clk_i) begin
        if (RSTA) a_r <= 27'd0; else if (CEA) a_r <= A;
        if (RSTB) b_r <= 18'd0; else if (CEB) b_r <= B;
        if (RSTC) c_r <= 48'd0; else if (CEC) c_r <= C;
        if (RSTA) d_r <= 27'd0; else if (CEA) d_r <= D;
        if (RSTM) m_r <= 45'd0; else if (CEM) m_r <= product;
        if (RSTP ^ IS_RSTP_INVERTED) p_r <= 48'd0; else if (CEP) p_r <= sum[47:0];
    end

    assign P = PREG ? p_r : sum[47:0];
    assign CARRYOUT = {sum[48], 3'b000};
    assign PATTERNDETECT = USE_PATTERN_DETECT == "PATDET" && ((P ^ PATTERN) & ~MASK) == 48'd0;
    assign OVERFLOW = 1'b0;
    assign UNDERFLOW = 1'b0;

    initial begin
        if (LATENCY_CHECK && MREG == 0 && USE_MULT != "NONE") begin
            $display("kq_dsp_mac: unregistered multiplier in %m");
        end
    end
endmodule

// True dual-port block RAM of 18 kbit; each port's width picks its address and data layout.
module kq_bram18 (
    input CLKA, CLKB,
    input ENA, ENB,
    input [1:0] WEA, WEB,
    input [13:0] ADDRA, ADDRB,
    input [15:0] DIA, DIB,
    output reg [15:0] DOA, DOB
);
    parameter integer WIDTH = 16;
    parameter WRITE_MODE = "READ_FIRST";
    parameter [255:0] INIT_00 = 256'h0;
    parameter [255:0] INIT_01 = 256'h0;
    parameter [15:0] SRVAL = 16'h0000;

    localparam integer DEPTH = 16384 / WIDTH;
    localparam integer AW = WIDTH == 1 ? 14 : WIDTH == 2 ? 13 : WIDTH == 4 ? 12 : WIDTH == 8 ? 11 : 10;

    reg [WIDTH-1:0] mem [0:DEPTH-1];
    integer n;
    initial begin
        for (n = 0; n < DEPTH; n = n + 1) mem[n] = {WIDTH{1'b0}};
        for (n = 0; n < 256 / WIDTH; n = n + 1) begin
            mem[n] = INIT_00[n * WIDTH +: WIDTH];
            mem[n + 256 / WIDTH] = INIT_01[n * WIDTH +: WIDTH];
        end
        DOA = SRVAL;
        DOB = SRVAL;
    end

    wire [AW-1:0] addr_a = ADDRA[13 -: AW];
    wire [AW-1:0] addr_b = ADDRB[13 -: AW];

    generate
        if (WIDTH >= 8) begin : wide
            always @(posedge CLKA) if (ENA) begin
                if (WRITE_MODE == "READ_FIRST") DOA <= mem[addr_a];
                if (WEA[0]) mem[addr_a][7:0] <= DIA[7:0];
                if (WIDTH == 16 && WEA[1]) mem[addr_a][WIDTH-1 -: 8] <= DIA[15:8];
                if (WRITE_MODE == "WRITE_FIRST") DOA <= WEA[0] ? DIA[WIDTH-1:0] : mem[addr_a];
            end
            always @(posedge CLKB) if (ENB) begin
                DOB <= mem[addr_b];
                if (WEB[0]) mem[addr_b][7:0] <= DIB[7:0];
            end
        end else begin : narrow
            always @(posedge CLKA) if (ENA) begin
                DOA <= {{(16 - WIDTH){1'b0}}, mem[addr_a]};
                if (WEA[0]) mem[addr_a] <= DIA[WIDTH-1:0];
            end
            always @(posedge CLKB) if (ENB) begin
                DOB <= {{(16 - WIDTH){1'b0}}, mem[addr_b]};
                if (WEB[0]) mem[addr_b] <= DIB[WIDTH-1:0];
            end
        end
    endgenerate

    specify
        (posedge CLKA => (DOA : DIA)) = (0:0:0, 0:0:0);
        (posedge CLKB => (DOB : DIB)) = (0:0:0, 0:0:0);
        $setup(ADDRA, posedge CLKA, 0:0:0);
        $hold(posedge CLKA, ADDRA, 0:0:0);
    endspecify
endmodule
