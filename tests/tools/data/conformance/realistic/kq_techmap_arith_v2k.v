// Technology-mapping rules for arithmetic: each module stands for an internal cell type and is
// replaced by a structure of the target's carry cells and look-up tables. Escaped names carry
// the internal cell names; the mapper reads the parameters it fills in (constant masks, the
// signedness of each operand) and drops a rule whose fail wire is driven high.

(* techmap_celltype = "$add $sub" *)
module \$__kq_addsub (A, B, Y);
    parameter [0:0] A_SIGNED = 0;
    parameter [0:0] B_SIGNED = 0;
    parameter integer A_WIDTH = 1;
    parameter integer B_WIDTH = 1;
    parameter integer Y_WIDTH = 1;
    parameter _TECHMAP_CELLTYPE_ = "";
    parameter [A_WIDTH-1:0] _TECHMAP_CONSTMSK_A_ = 0;
    parameter [A_WIDTH-1:0] _TECHMAP_CONSTVAL_A_ = 0;
    parameter [B_WIDTH-1:0] _TECHMAP_CONSTMSK_B_ = 0;
    parameter [B_WIDTH-1:0] _TECHMAP_CONSTVAL_B_ = 0;

    (* force_downto *)
    input [A_WIDTH-1:0] A;
    (* force_downto *)
    input [B_WIDTH-1:0] B;
    (* force_downto *)
    output [Y_WIDTH-1:0] Y;

    localparam IS_SUB = _TECHMAP_CELLTYPE_ == "$sub";

    // Narrow adders are cheaper as plain look-up tables; so is an operand that is all constant.
    wire _TECHMAP_FAIL_ = Y_WIDTH <= 2 || &_TECHMAP_CONSTMSK_A_ && &_TECHMAP_CONSTMSK_B_;

    (* force_downto *)
    wire [Y_WIDTH-1:0] a_ext, b_ext, b_inv, carry_out, sum;

    \$pos #(.A_SIGNED(A_SIGNED), .A_WIDTH(A_WIDTH), .Y_WIDTH(Y_WIDTH)) a_conv (.A(A), .Y(a_ext));
    \$pos #(.A_SIGNED(B_SIGNED), .A_WIDTH(B_WIDTH), .Y_WIDTH(Y_WIDTH)) b_conv (.A(B), .Y(b_ext));

    assign b_inv = IS_SUB ? ~b_ext : b_ext;

    genvar i;
    generate
        for (i = 0; i < Y_WIDTH; i = i + 1) begin : slice
            wire cin;
            if (i == 0) begin : first
                assign cin = IS_SUB ? 1'b1 : 1'b0;
            end else begin : chain
                assign cin = carry_out[i-1];
            end
            kq_carry4_bit u_cy (
                .CI(cin),
                .S(a_ext[i] ^ b_inv[i]),
                .DI(a_ext[i]),
                .CO(carry_out[i]),
                .O(sum[i])
            );
        end
    endgenerate

    assign Y = sum;
endmodule

// Comparison against a constant maps to a tree of six-input tables when one side is constant.
(* techmap_celltype = "$eq $ne" *)
module \$__kq_eqconst (A, B, Y);
    parameter A_SIGNED = 0;
    parameter B_SIGNED = 0;
    parameter A_WIDTH = 1;
    parameter B_WIDTH = 1;
    parameter Y_WIDTH = 1;
    parameter _TECHMAP_CELLTYPE_ = "";
    parameter [B_WIDTH-1:0] _TECHMAP_CONSTMSK_B_ = 0;
    parameter [B_WIDTH-1:0] _TECHMAP_CONSTVAL_B_ = 0;

    input [A_WIDTH-1:0] A;
    input [B_WIDTH-1:0] B;
    output [Y_WIDTH-1:0] Y;

    localparam GROUPS = (A_WIDTH + 5) / 6;
    localparam NEGATE = _TECHMAP_CELLTYPE_ == "$ne";

    wire _TECHMAP_FAIL_ = A_WIDTH != B_WIDTH || ~&_TECHMAP_CONSTMSK_B_;

    wire [GROUPS-1:0] group_hit;

    function [63:0] match_table;
        input [5:0] pattern;
        input integer used;
        integer k, bit_idx;
        reg ok;
        begin
            for (k = 0; k < 64; k = k + 1) begin
                ok = 1'b1;
                for (bit_idx = 0; bit_idx < 6; bit_idx = bit_idx + 1)
                    if (bit_idx < used && k[bit_idx] != pattern[bit_idx]) ok = 1'b0;
                match_table[k] = ok;
            end
        end
    endfunction

    genvar g;
    generate
        for (g = 0; g < GROUPS; g = g + 1) begin : grp
            localparam LO = g * 6;
            localparam USED = (A_WIDTH - LO) < 6 ? (A_WIDTH - LO) : 6;
            wire [5:0] ins;
            assign ins = {{(6 - USED){1'b0}}, A[LO +: USED]};
            kq_lut6 #(.INIT(match_table(_TECHMAP_CONSTVAL_B_[LO +: USED], USED))) _TECHMAP_REPLACE_lut (
                .I0(ins[0]), .I1(ins[1]), .I2(ins[2]), .I3(ins[3]), .I4(ins[4]), .I5(ins[5]),
                .O(group_hit[g])
            );
        end
    endgenerate

    assign Y = {{(Y_WIDTH - 1){1'b0}}, NEGATE ? ~&group_hit : &group_hit};
endmodule

// Shift by a constant amount is wiring only; a variable amount is left to the generic rules.
(* techmap_celltype = "$shl $shr" *)
module \$__kq_shift_const (A, B, Y);
    parameter A_SIGNED = 0;
    parameter B_SIGNED = 0;
    parameter A_WIDTH = 1;
    parameter B_WIDTH = 1;
    parameter Y_WIDTH = 1;
    parameter _TECHMAP_CELLTYPE_ = "";
    parameter [B_WIDTH-1:0] _TECHMAP_CONSTMSK_B_ = 0;
    parameter [B_WIDTH-1:0] _TECHMAP_CONSTVAL_B_ = 0;

    input [A_WIDTH-1:0] A;
    input [B_WIDTH-1:0] B;
    output [Y_WIDTH-1:0] Y;

    wire _TECHMAP_FAIL_ = ~&_TECHMAP_CONSTMSK_B_;
    localparam LEFT = _TECHMAP_CELLTYPE_ == "$shl";
    localparam integer AMOUNT = _TECHMAP_CONSTVAL_B_;

    genvar i;
    generate
        for (i = 0; i < Y_WIDTH; i = i + 1) begin : bitmap
            localparam integer SRC = LEFT ? i - AMOUNT : i + AMOUNT;
            if (SRC >= 0 && SRC < A_WIDTH) begin : take
                assign Y[i] = A[SRC];
            end else begin : fill
                assign Y[i] = 1'b0;
            end
        end
    endgenerate
endmodule

// Target cells the rules above instantiate.
module kq_carry4_bit (CI, S, DI, CO, O);
    input CI, S, DI;
    output CO, O;
    assign O = S ^ CI;
    assign CO = S ? CI : DI;
endmodule

module kq_lut6 (I0, I1, I2, I3, I4, I5, O);
    parameter [63:0] INIT = 64'h0000_0000_0000_0000;
    input I0, I1, I2, I3, I4, I5;
    output O;
    assign O = INIT >> {I5, I4, I3, I2, I1, I0};
endmodule

// The generic cell the width conversion above names, as a simulation stand-in.
module \$pos (A, Y);
    parameter A_SIGNED = 0;
    parameter A_WIDTH = 1;
    parameter Y_WIDTH = 1;
    input [A_WIDTH-1:0] A;
    output [Y_WIDTH-1:0] Y;
    generate
        if (A_SIGNED) begin : sext
            assign Y = $signed(A);
        end else begin : zext
            assign Y = A;
        end
    endgenerate
endmodule

// A mapped design as the mapper leaves it: a table with its truth table given by defparam.
module kq_mapped_top (a, b, c, d, y, z);
    input a, b, c, d;
    output y, z;
    wire n1;
    kq_lut6 #(.INIT(64'hFFFF_0000_F0F0_CCAA)) u_mux (
        .I0(a), .I1(b), .I2(c), .I3(d), .I4(1'b0), .I5(1'b0), .O(n1));
    kq_lut6 u_xor (.I0(n1), .I1(a), .I2(1'b0), .I3(1'b0), .I4(1'b0), .I5(1'b0), .O(y));
    defparam u_xor.INIT = 64'h0000_0000_0000_0006;
    \$__kq_addsub #(.A_WIDTH(2), .B_WIDTH(2), .Y_WIDTH(3), ._TECHMAP_CELLTYPE_("$add")) u_add (
        .A({a, b}), .B({c, d}), .Y());
    assign z = n1 & d;
endmodule
