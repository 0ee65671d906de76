// Simulation and timing models of FPGA fabric primitives as open-source FPGA toolchains keep
// them: attributes on modules and ports (white-box and box markers, clock associations,
// invertible pins, per-arc delay constants), look-up tables that index their INIT parameter
// with the inputs, flops with an INIT parameter loaded by an initial block and clock
// inversion parameters, a carry chain, specify blocks with plain delays and timing checks,
// and parameter checks that stop elaboration in a generate else branch.
`timescale 1ps / 1ps

(* abc9_lut = 1, lib_whitebox *)
module fab_lut4 #(parameter [15:0] INIT = 16'h0000) (
    (* DELAY_CONST_I0 = "127e-12" *) input I0,
    (* DELAY_CONST_I1 = "127e-12" *) input I1,
    (* DELAY_CONST_I2 = "150e-12" *) input I2,
    (* DELAY_CONST_I3 = "150e-12" *) input I3,
    output O
);
    wire [7:0] s3 = I3 ? INIT[15:8] : INIT[7:0];
    wire [3:0] s2 = I2 ? s3[7:4] : s3[3:0];
    wire [1:0] s1 = I1 ? s2[3:2] : s2[1:0];
    assign O = I0 ? s1[1] : s1[0];
    specify
        (I0 => O) = 127;
        (I1 => O) = 127;
        (I2 => O) = 150;
        (I3 => O) = 150;
    endspecify
endmodule

// A six-input table read by index.
(* lib_whitebox *)
module fab_lut6 #(parameter [63:0] INIT = 64'h0) (
    input I0, I1, I2, I3, I4, I5,
    output O
);
    assign O = INIT[{I5, I4, I3, I2, I1, I0}];
endmodule

// D flip-flop with clock enable, synchronous reset and an optionally inverted clock.
(* abc9_flop, lib_whitebox *)
module fab_fdre #(
    parameter [0:0] INIT = 1'b0,
    parameter [0:0] IS_C_INVERTED = 1'b0,
    parameter [0:0] IS_D_INVERTED = 1'b0,
    parameter [0:0] IS_R_INVERTED = 1'b0
) (
    (* abc9_clock, clkbuf_sink, invertible_pin = "IS_C_INVERTED" *)
    input C,
    input CE,
    (* invertible_pin = "IS_D_INVERTED" *)
    input D,
    (* invertible_pin = "IS_R_INVERTED" *)
    input R,
    output reg Q
);
    initial Q <= INIT;
    generate
        case (|IS_C_INVERTED)
            1'b0: always @(posedge C) if (R == !IS_R_INVERTED) Q <= 1'b0; else if (CE) Q <= D ^ IS_D_INVERTED;
            1'b1: always @(negedge C) if (R == !IS_R_INVERTED) Q <= 1'b0; else if (CE) Q <= D ^ IS_D_INVERTED;
        endcase
    endgenerate
    specify
        (posedge C => (Q : D)) = 303;
        $setup(D, posedge C &&& CE, 109);
        $setup(CE, posedge C, 189);
        $setup(R, posedge C, 364);
        if (R) (posedge C => (Q : 1'b0)) = 303;
    endspecify
endmodule

// Four-bit carry chain: propagate from the tables, generate from the direct inputs.
(* abc9_box, lib_whitebox *)
module fab_carry4 (
    (* abc9_carry *) output [3:0] CO,
    output [3:0] O,
    (* abc9_carry *) input CI,
    input CYINIT,
    input [3:0] DI, S
);
    wire CI0 = CYINIT | CI;
    assign O = S ^ {CO[2:0], CI0};
    assign CO[0] = S[0] ? CI0 : DI[0];
    assign CO[1] = S[1] ? CO[0] : DI[1];
    assign CO[2] = S[2] ? CO[1] : DI[2];
    assign CO[3] = S[3] ? CO[2] : DI[3];
    specify
        (CYINIT => O[0]) = 482;
        (CYINIT => CO[0]) = 536;
        (CI => O[1]) = 470;
        (CI *> CO) = (416, 418, 420, 422);
        (DI[0] => CO[0]) = 443;
        (S[1] => O[1]) = 308;
    endspecify
endmodule

// A block RAM with a width parameter whose unsupported values stop elaboration.
(* keep *)
module fab_bram18 #(
    parameter integer READ_WIDTH = 18,
    parameter integer WRITE_WIDTH = 18,
    parameter [255:0] INIT_00 = 256'h0,
    parameter INIT_FILE = "NONE"
) (
    (* clkbuf_sink *) input CLK,
    input WE,
    input [9:0] ADDR,
    input [17:0] DI,
    output reg [17:0] DO
);
    generate
        if (READ_WIDTH == 18 || READ_WIDTH == 9 || READ_WIDTH == 4) begin : g_ok
            reg [17:0] mem [0:1023];
            integer i;
            initial begin
                for (i = 0; i < 1024; i = i + 1) mem[i] = 18'd0;
                for (i = 0; i < 14; i = i + 1) mem[i] = INIT_00[i*18 +: 18];
                if (INIT_FILE != "NONE") $readmemh(INIT_FILE, mem);
            end
            always @(posedge CLK) begin
                if (WE) mem[ADDR] <= DI & {18{WRITE_WIDTH > 0}};
                DO <= mem[ADDR];
            end
        end else begin : g_bad
            initial begin
                $display("ERROR: fab_bram18 READ_WIDTH %0d is not supported", READ_WIDTH);
                $finish;
            end
        end
    endgenerate
endmodule

// A mapped design: cells instantiated with their INIT values, as a packer writes them.
module fab_mapped_counter (input clk, input rst, input en, output [3:0] q, output co);
    wire [3:0] s, o, c;
    wire [3:0] lut_o;
    fab_lut4 #(.INIT(16'hAAAA)) l0 (.I0(q[0]), .I1(1'b0), .I2(1'b0), .I3(1'b0), .O(s[0]));
    fab_lut4 #(.INIT(16'hAAAA)) l1 (.I0(q[1]), .I1(1'b0), .I2(1'b0), .I3(1'b0), .O(s[1]));
    fab_lut4 #(.INIT(16'hAAAA)) l2 (.I0(q[2]), .I1(1'b0), .I2(1'b0), .I3(1'b0), .O(s[2]));
    fab_lut6 #(.INIT(64'hAAAA_AAAA_AAAA_AAAA)) l3 (.I0(q[3]), .I1(1'b0), .I2(1'b0), .I3(1'b0), .I4(1'b0), .I5(1'b0), .O(s[3]));
    fab_carry4 c0 (.CO(c), .O(o), .CI(1'b0), .CYINIT(en), .DI(4'b0000), .S(s));
    genvar b;
    generate for (b = 0; b < 4; b = b + 1) begin : g_ff
        fab_fdre #(.INIT(1'b0), .IS_C_INVERTED(b == 3)) ff (.C(clk), .CE(1'b1), .D(o[b]), .R(rst), .Q(q[b]));
    end endgenerate
    assign co = c[3];
    fab_bram18 #(.READ_WIDTH(9), .INIT_00({14{18'h155}})) ram (.CLK(clk), .WE(en), .ADDR({6'd0, q}), .DI({14'd0, q}), .DO());
endmodule
