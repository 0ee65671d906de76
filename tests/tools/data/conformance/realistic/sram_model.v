// A behavioural SRAM model with timing checks, a ROM loaded from a file and a dual-port RAM
// with byte enables, in the style of vendor simulation models.
`timescale 1ns/1ps
`celldefine
module rl_sram_async (A, DQ, CE_N, OE_N, WE_N);
  parameter AW = 10;
  parameter DW = 16;
  parameter INIT_FILE = "sram_init.hex";
  input [AW-1:0] A;
  inout [DW-1:0] DQ;
  input CE_N, OE_N, WE_N;

  reg [DW-1:0] mem [0:(1<<AW)-1];
  reg [DW-1:0] dout;
  reg notifier;
  wire reading;

  assign reading = !CE_N && !OE_N && WE_N;
  assign DQ = reading ? dout : {DW{1'bz}};

  always @(A or reading)
    if (reading) dout = mem[A];

  always @(posedge WE_N)
    if (!CE_N) mem[A] = DQ;

  always @(notifier) begin
    dout = {DW{1'bx}};
    $display("%m: timing violation at %t", $realtime);
  end

  integer i;
  initial begin
    for (i = 0; i < (1 << AW); i = i + 1) mem[i] = {DW{1'b0}};
    if (INIT_FILE != "") $readmemh(INIT_FILE, mem);
  end

  specify
    specparam tAA = 10.0, tOE = 5.0, tOHZ = 4.0;
    specparam tWP = 8.0, tAS = 0.0, tAH = 0.0, tDS = 6.0, tDH = 0.0;
    (A *> DQ) = (tAA, tAA);
    (OE_N *> DQ) = (tOE, tOE, tOHZ);
    (CE_N *> DQ) = (tAA, tAA, tOHZ, tAA, tOHZ, tAA);
    $width(negedge WE_N, tWP, 0, notifier);
    $setup(A, negedge WE_N, tAS, notifier);
    $hold(posedge WE_N, A, tAH, notifier);
    $setuphold(posedge WE_N, DQ, tDS, tDH, notifier);
  endspecify
endmodule
`endcelldefine

module rl_rom #(parameter AW = 8, parameter DW = 32, parameter FILE = "rom.hex", parameter START = 0, parameter FINISH = 255) (
  input wire clk,
  input wire en,
  input wire [AW-1:0] addr,
  output reg [DW-1:0] data
);
  reg [DW-1:0] rom [START:FINISH];
  initial $readmemh(FILE, rom, START, FINISH);
  always @(posedge clk) if (en) data <= rom[addr];
endmodule

module rl_dpram #(parameter AW = 9, parameter NB = 4) (
  input wire clka, clkb,
  input wire [NB-1:0] wea,
  input wire [AW-1:0] addra, addrb,
  input wire [8*NB-1:0] dina,
  output reg [8*NB-1:0] doutb
);
  reg [8*NB-1:0] ram [0:(1<<AW)-1];
  integer b;
  always @(posedge clka)
    for (b = 0; b < NB; b = b + 1)
      if (wea[b]) ram[addra][8*b +: 8] <= dina[8*b +: 8];
  always @(posedge clkb) doutb <= ram[addrb];
  initial $readmemb("dpram.bin", ram);
endmodule

module rl_flop_timed (CK, D, RN, Q, QN);
  input CK, D, RN;
  output Q, QN;
  reg q_r, ntf;
  wire d_chk;
  assign Q = q_r;
  assign QN = ~q_r;
  assign d_chk = RN;
  always @(posedge CK or negedge RN)
    if (!RN) q_r <= 1'b0; else q_r <= D;
  always @(ntf) q_r <= 1'bx;
  specify
    if (RN) (posedge CK => (Q +: D)) = (0.1:0.2:0.3, 0.1:0.2:0.3);
    (negedge RN => (Q +: 1'b0)) = 0.15;
    ifnone (CK => QN) = 0.2;
    $setuphold(posedge CK &&& d_chk, D, 0.05, 0.02, ntf);
    $recovery(posedge RN, posedge CK, 0.1, ntf);
    $period(posedge CK, 1.0, ntf);
    $skew(posedge CK, negedge RN, 0.5);
  endspecify
endmodule
