// Verilog IP cores wrapped by the VHDL top.
module sync_fifo_ip #(
  parameter integer WIDTH = 8,
  parameter integer DEPTH_LOG = 4,
  parameter MODE = "STD",
  parameter [0:0] ECC = 1'b0,
  parameter real CLK_MHZ = 100.0
) (
  input  wire             clk,
  input  wire             rst,
  input  wire             wr_en,
  input  wire [WIDTH-1:0] din,
  input  wire             rd_en,
  output reg  [WIDTH-1:0] dout,
  output wire             full,
  output wire             empty
);
  reg [WIDTH-1:0] mem [0:(1<<DEPTH_LOG)-1];
  reg [DEPTH_LOG:0] wp, rp;
  assign full  = (wp[DEPTH_LOG] != rp[DEPTH_LOG]) && (wp[DEPTH_LOG-1:0] == rp[DEPTH_LOG-1:0]);
  assign empty = wp == rp;
  always @(posedge clk) begin
    if (rst) begin
      wp <= 0;
      rp <= 0;
    end else begin
      if (wr_en && !full) begin
        mem[wp[DEPTH_LOG-1:0]] <= din;
        wp <= wp + 1'b1;
      end
      if (rd_en && !empty) begin
        dout <= mem[rp[DEPTH_LOG-1:0]];
        rp <= rp + 1'b1;
      end
    end
  end
endmodule

module crc_ip #(parameter [15:0] POLY = 16'h1021, parameter [15:0] SEED = 16'hFFFF, parameter REFLECT = 0) (
  input wire clk, input wire init, input wire en, input wire [7:0] d, output reg [15:0] crc
);
  integer i;
  reg [15:0] c;
  always @(posedge clk) begin
    if (init) crc <= SEED;
    else if (en) begin
      c = crc;
      for (i = 0; i < 8; i = i + 1)
        c = {c[14:0], 1'b0} ^ ((c[15] ^ d[REFLECT ? i : 7 - i]) ? POLY : 16'h0000);
      crc <= c;
    end
  end
endmodule
