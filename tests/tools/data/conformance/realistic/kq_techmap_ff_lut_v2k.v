// Mapping rules for flops and tables: single-bit internal flop types named by their
// polarities map onto the target's flop with its inversion parameters, wide tables split
// into pairs of narrower ones, and each rule asks for passes to run on its body through a
// string-valued wire. Names taken from the internal netlist keep their brackets and dots.

(* techmap_celltype = "$_DFF_P_ $_DFF_N_" *)
module \$__kq_dff_edge (D, C, Q);
    parameter _TECHMAP_CELLTYPE_ = "";
    parameter _TECHMAP_WIREINIT_Q_ = 1'bx;
    input D, C;
    output Q;
    localparam NEG = _TECHMAP_CELLTYPE_ == "$_DFF_N_";
    localparam [0:0] INIT = _TECHMAP_WIREINIT_Q_ === 1'b1 ? 1'b1 : 1'b0;
    wire [1023:0] _TECHMAP_DO_ = "proc; clean";
    wire _TECHMAP_REMOVEINIT_Q_ = 1'b1;
    kq_map_fdre #(.INIT(INIT), .IS_C_INVERTED(NEG)) _TECHMAP_REPLACE_ (
        .D(D), .C(C), .CE(1'b1), .R(1'b0), .Q(Q));
endmodule

(* techmap_celltype = "$_DFFE_PP0P_ $_DFFE_PN0P_ $_DFFE_PP1P_ $_DFFE_PN1P_" *)
module \$__kq_dffe_arst (D, C, E, R, Q);
    parameter _TECHMAP_CELLTYPE_ = "";
    input D, C, E, R;
    output Q;
    // the fifth character gives the reset polarity, the sixth the reset value
    localparam [7:0] RPOL = _TECHMAP_CELLTYPE_[8*6 +: 8];
    localparam [7:0] RVAL = _TECHMAP_CELLTYPE_[8*5 +: 8];
    wire r_hi = RPOL == "P" ? R : ~R;
    generate
        if (RVAL == "1") begin : preset
            kq_map_fdpe _TECHMAP_REPLACE_ (.D(D), .C(C), .CE(E), .PRE(r_hi), .Q(Q));
        end else begin : clear
            kq_map_fdce _TECHMAP_REPLACE_ (.D(D), .C(C), .CE(E), .CLR(r_hi), .Q(Q));
        end
    endgenerate
endmodule

// A table wider than the target's splits on its top input into two halves and a mux.
(* techmap_celltype = "$lut" *)
module \$__kq_lut_split (A, Y);
    parameter WIDTH = 0;
    parameter LUT = 0;
    parameter _TECHMAP_CONNMAP_A_ = 0;
    (* force_downto *)
    input [WIDTH-1:0] A;
    output Y;

    wire _TECHMAP_FAIL_ = WIDTH <= 6 || WIDTH > 8;
    localparam HALF = 1 << (WIDTH - 1);

    generate
        if (WIDTH == 7) begin : w7
            wire lo, hi;
            kq_map_lut6 #(.INIT(LUT[HALF-1:0])) \lo_lut (
                .I0(A[0]), .I1(A[1]), .I2(A[2]), .I3(A[3]), .I4(A[4]), .I5(A[5]), .O(lo));
            kq_map_lut6 #(.INIT(LUT[2*HALF-1:HALF])) \hi_lut (
                .I0(A[0]), .I1(A[1]), .I2(A[2]), .I3(A[3]), .I4(A[4]), .I5(A[5]), .O(hi));
            (* keep *) kq_map_muxf7 \mux7 (.I0(lo), .I1(hi), .S(A[6]), .O(Y));
        end else begin : w8
            wire [3:0] q;
            genvar k;
            for (k = 0; k < 4; k = k + 1) begin : quarter
                kq_map_lut6 #(.INIT(LUT[k*64 +: 64])) lut (
                    .I0(A[0]), .I1(A[1]), .I2(A[2]), .I3(A[3]), .I4(A[4]), .I5(A[5]), .O(q[k]));
            end
            wire m0, m1;
            kq_map_muxf7 \m0$mux (.I0(q[0]), .I1(q[1]), .S(A[6]), .O(m0));
            kq_map_muxf7 \m1$mux (.I0(q[2]), .I1(q[3]), .S(A[6]), .O(m1));
            kq_map_muxf8 \m8$mux (.I0(m0), .I1(m1), .S(A[7]), .O(Y));
        end
    endgenerate
endmodule

// Tie cells for constant drivers left after mapping.
(* techmap_celltype = "$__kq_const" *)
module \$__kq_tie (Y);
    parameter VALUE = 1'b0;
    output Y;
    generate
        if (VALUE) begin : hi
            kq_map_vcc _TECHMAP_REPLACE_ (.P(Y));
        end else begin : lo
            kq_map_gnd _TECHMAP_REPLACE_ (.G(Y));
        end
    endgenerate
endmodule

// Target cells.
module kq_map_fdre (Q, C, CE, D, R);
    parameter [0:0] INIT = 1'b0;
    parameter [0:0] IS_C_INVERTED = 1'b0;
    output reg Q;
    input C, CE, D, R;
    initial Q = INIT;
    wire clk = C ^ IS_C_INVERTED;
    always @(posedge clk) if (R) Q <= 1'b0; else if (CE) Q <= D;
endmodule

module kq_map_fdce (Q, C, CE, D, CLR);
    output reg Q;
    input C, CE, D, CLR;
    always @(posedge C or posedge CLR) if (CLR) Q <= 1'b0; else if (CE) Q <= D;
endmodule

module kq_map_fdpe (Q, C, CE, D, PRE);
    output reg Q;
    input C, CE, D, PRE;
    always @(posedge C or posedge PRE) if (PRE) Q <= 1'b1; else if (CE) Q <= D;
endmodule

module kq_map_lut6 (O, I0, I1, I2, I3, I4, I5);
    parameter [63:0] INIT = 64'h0;
    output O;
    input I0, I1, I2, I3, I4, I5;
    wire [31:0] s5 = I5 ? INIT[63:32] : INIT[31:0];
    wire [15:0] s4 = I4 ? s5[31:16] : s5[15:0];
    wire [7:0] s3 = I3 ? s4[15:8] : s4[7:0];
    wire [3:0] s2 = I2 ? s3[7:4] : s3[3:0];
    wire [1:0] s1 = I1 ? s2[3:2] : s2[1:0];
    assign O = I0 ? s1[1] : s1[0];
endmodule

module kq_map_muxf7 (O, I0, I1, S);
    output O;
    input I0, I1, S;
    assign O = S ? I1 : I0;
endmodule

module kq_map_muxf8 (O, I0, I1, S);
    output O;
    input I0, I1, S;
    assign O = S ? I1 : I0;
endmodule

module kq_map_vcc (P);
    output P;
    assign P = 1'b1;
endmodule

module kq_map_gnd (G);
    output G;
    assign G = 1'b0;
endmodule

// A piece of mapped output: escaped nets named after the bits of the source registers.
module kq_mapped_counter (clk, rst, \count[0] , \count[1] , \count[2] );
    input clk, rst;
    output \count[0] , \count[1] , \count[2] ;
    wire \count[0] , \count[1] , \count[2] ;
    wire \$auto$n12 , \$auto$n13 , \$auto$n14 ;
    wire \ctr.carry.c0 ;

    kq_map_lut6 #(.INIT(64'h0000000000000001)) \$auto$lut$1 (
        .I0(\count[0] ), .I1(1'b0), .I2(1'b0), .I3(1'b0), .I4(1'b0), .I5(1'b0), .O(\$auto$n12 ));
    kq_map_lut6 #(.INIT(64'h0000000000000006)) \$auto$lut$2 (
        .I0(\count[0] ), .I1(\count[1] ), .I2(1'b0), .I3(1'b0), .I4(1'b0), .I5(1'b0), .O(\$auto$n13 ));
    kq_map_lut6 #(.INIT(64'h0000000000000078)) \$auto$lut$3 (
        .I0(\count[0] ), .I1(\count[1] ), .I2(\count[2] ), .I3(1'b0), .I4(1'b0), .I5(1'b0), .O(\$auto$n14 ));
    assign \ctr.carry.c0 = \count[0] & \count[1] ;

    (* src = "counter.v:14.5-14.31" *)
    (* keep, init = 1'b0 *)
    kq_map_fdre \count_reg[0] (.Q(\count[0] ), .C(clk), .CE(1'b1), .D(\$auto$n12 ), .R(rst));
    kq_map_fdre \count_reg[1] (.Q(\count[1] ), .C(clk), .CE(1'b1), .D(\$auto$n13 ), .R(rst));
    kq_map_fdre #(.INIT(1'b1)) \count_reg[2] (.Q(\count[2] ), .C(clk), .CE(\ctr.carry.c0 ), .D(\$auto$n14 ), .R(rst));
    defparam \count_reg[1] .INIT = 1'b0;
endmodule
