// A codebase that grew over two language editions: a Verilog-2001 block kept verbatim under
// `begin_keywords "1364-2001" names its signals with words SystemVerilog later reserved
// (logic, bit, do, final, byte, int), a Verilog-95 style core with non-ANSI ports and its
// parameters ahead of the port declarations, `celldefine library cells, `default_nettype none
// around the new code (whose input ports name their net type) and wire around the old, and
// SystemVerilog wrappers that reach the old names through escaped identifiers.
`timescale 1ns / 10ps

`begin_keywords "1364-2001"
`default_nettype wire
module mvx_old_shifter (clk, rst, logic, bit, do, final);
    parameter WIDTH = 8;
    parameter [WIDTH-1:0] SEED = 8'h5a;
    input clk, rst;
    input [WIDTH-1:0] logic;
    input bit;
    output do;
    output [WIDTH-1:0] final;

    reg [WIDTH-1:0] final;
    reg [3:0] int;
    reg byte;

    assign do = final[WIDTH-1] ^ byte;

    always @(posedge clk or posedge rst)
        if (rst) begin
            final <= SEED;
            int <= 4'd0;
            byte <= 1'b0;
        end else if (bit) begin
            final <= logic;
            int <= 4'd0;
        end else begin
            final <= {final[WIDTH-2:0], final[WIDTH-1] ^ final[WIDTH-3]};
            int <= int + 4'd1;
            byte <= int == 4'hf;
        end
endmodule
`end_keywords

// The old core: parameters first, then ports, then their kinds, as Verilog-95 wrote it.
`begin_keywords "1364-1995"
module mvx_v95_acc (clk, clr, en, din, sum, ovf);
    parameter DW = 12;
    parameter SW = DW + 4;
    input clk;
    input clr;
    input en;
    input [DW-1:0] din;
    output [SW-1:0] sum;
    output ovf;
    reg [SW-1:0] sum;
    reg ovf;
    wire [SW:0] next;

    assign next = {1'b0, sum} + {{(SW-DW+1){1'b0}}, din};

    always @(posedge clk)
        if (clr) begin
            sum = 0;
            ovf = 0;
        end else if (en) begin
            sum = next[SW-1:0];
            ovf = ovf | next[SW];
        end
endmodule
`end_keywords

`celldefine
module mvx_cell_mx2 (Z, A, B, S);
    output Z;
    input A, B, S;
    wire sb;
    not (sb, S);
    and (t0, A, sb);
    and (t1, B, S);
    or  (Z, t0, t1);
    specify
        (A => Z) = (0.10, 0.12);
        (B => Z) = (0.10, 0.12);
        (S => Z) = (0.15, 0.16);
    endspecify
endmodule

module mvx_cell_dffr (Q, D, CK, RN);
    output Q;
    input D, CK, RN;
    reg Q;
    always @(posedge CK or negedge RN)
        if (!RN) Q <= 1'b0;
        else Q <= D;
    specify
        (posedge CK => (Q +: D)) = (0.2, 0.2);
        (negedge RN => (Q +: 1'b0)) = (0.15, 0.15);
        $setup(D, posedge CK, 0.05);
        $hold(posedge CK, D, 0.02);
    endspecify
endmodule
`endcelldefine

`default_nettype none

module mvx_modern_top #(
    parameter int unsigned W = 8
) (
    input  wire logic    clk_i,
    input  wire logic    rst_ni,
    input  wire logic    load_i,
    input  wire logic [W-1:0] seed_i,
    input  wire logic    sel_i,
    output logic         out_bit_o,
    output logic [W+3:0] sum_o,
    output logic         ovf_o
);
    logic [W-1:0] pattern;
    logic         tap, mixed, q;

    mvx_old_shifter #(.WIDTH(W), .SEED(W'(8'hc3))) u_shift (
        .clk    (clk_i),
        .rst    (!rst_ni),
        .\logic (seed_i),
        .\bit   (load_i),
        .\do    (tap),
        .\final (pattern)
    );

    mvx_v95_acc #(W) u_acc (clk_i, !rst_ni, tap, {{(12-W){1'b0}}, pattern}[11:0], sum_o, ovf_o);

    mvx_cell_mx2  u_mx (.Z(mixed), .A(tap), .B(pattern[0]), .S(sel_i));
    mvx_cell_dffr u_ff (.Q(q), .D(mixed), .CK(clk_i), .RN(rst_ni));

    assign out_bit_o = q;

    // A hierarchical look at an old register whose name is now a keyword.
    wire [3:0] shift_age = u_shift.\int ;
endmodule

`default_nettype wire
