// A vendor-delivered memory macro wrapper as IP generators ship it: `default_nettype none for
// the body, technology selection through an `ifdef/`elsif/`else ladder with nested
// `ifndef options, configuration macros with defaults set only when the user has not set
// them, a behavioural model between synthesis translate pragmas, cell-defined leaf cells,
// byte-write enables, an optional output register and ECC syndrome generation, and `resetall
// at the end of the file so that no directive leaks into the files that follow.
`resetall
`timescale 1ns / 1ps
`default_nettype none

`ifndef VRAM_DEPTH
  `define VRAM_DEPTH 1024
`endif
`ifndef VRAM_WIDTH
  `define VRAM_WIDTH 32
`endif
`define VRAM_AW $clog2(`VRAM_DEPTH)
`define VRAM_BYTES (`VRAM_WIDTH / 8)

`celldefine
module vram_bitcell_mux (y, a, b, s);
    output wire y;
    input wire a, b, s;
    assign y = s ? b : a;
endmodule
`endcelldefine

module vram_ecc_gen #(parameter W = 32, parameter P = 7) (
    input  wire [W-1:0] d,
    output wire [P-1:0] syndrome
);
    // Each check bit covers the data bits whose 1-based position has that bit set.
    function [P-1:0] parity_of;
        input [W-1:0] v;
        integer i, j, pos;
        begin
            parity_of = {P{1'b0}};
            pos = 1;
            for (i = 0; i < W; i = i + 1) begin
                pos = pos + 1;
                while ((pos & (pos - 1)) == 0) pos = pos + 1;
                for (j = 0; j < P - 1; j = j + 1)
                    if (pos & (1 << j)) parity_of[j] = parity_of[j] ^ v[i];
            end
            parity_of[P-1] = ^{v, parity_of[P-2:0]};
        end
    endfunction

    assign syndrome = parity_of(d);
endmodule

module vram_sp #(
    parameter DEPTH = `VRAM_DEPTH,
    parameter WIDTH = `VRAM_WIDTH,
    parameter OUT_REG = 1,
    parameter INIT_FILE = ""
) (
    input  wire                   clk,
    input  wire                   en,
    input  wire [`VRAM_BYTES-1:0] we,
    input  wire [`VRAM_AW-1:0]    addr,
    input  wire [WIDTH-1:0]       wdata,
    output wire [WIDTH-1:0]       rdata,
    output wire [6:0]             ecc
);
    wire [WIDTH-1:0] raw;
    reg  [WIDTH-1:0] rdata_q;

`ifdef VRAM_TECH_ASIC
  `ifdef VRAM_USE_BIST
    vram_macro_bist u_macro (.CLK(clk), .CEN(~en), .WEN(~we), .A(addr), .D(wdata), .Q(raw), .BIST_EN(1'b0));
  `else
    vram_macro u_macro (.CLK(clk), .CEN(~en), .WEN(~we), .A(addr), .D(wdata), .Q(raw));
  `endif
`elsif VRAM_TECH_FPGA
    (* ram_style = "block" *) reg [WIDTH-1:0] mem [0:DEPTH-1];
    reg [WIDTH-1:0] raw_q;
    integer b;
    initial if (INIT_FILE != "") $readmemh(INIT_FILE, mem);
    always @(posedge clk)
        if (en) begin
            for (b = 0; b < `VRAM_BYTES; b = b + 1)
                if (we[b]) mem[addr][8*b +: 8] <= wdata[8*b +: 8];
            raw_q <= mem[addr];
        end
    assign raw = raw_q;
`else
    // synthesis translate_off
    reg [WIDTH-1:0] model [0:DEPTH-1];
    reg [WIDTH-1:0] model_q;
    integer k;
    always @(posedge clk)
        if (en) begin
            for (k = 0; k < `VRAM_BYTES; k = k + 1)
                if (we[k]) model[addr][8*k +: 8] <= wdata[8*k +: 8];
            model_q <= model[addr];
        end
    assign raw = model_q;
    // synthesis translate_on
`endif

    generate
        if (OUT_REG) begin : g_oreg
            always @(posedge clk) rdata_q <= raw;
            assign rdata = rdata_q;
        end else begin : g_noreg
            assign rdata = raw;
        end
    endgenerate

    vram_ecc_gen #(.W(WIDTH), .P(7)) u_ecc (.d(rdata), .syndrome(ecc));

    vram_bitcell_mux u_spare (.y(), .a(raw[0]), .b(raw[WIDTH-1]), .s(1'b0));
endmodule

`undef VRAM_AW
`undef VRAM_BYTES
`default_nettype wire
`resetall
