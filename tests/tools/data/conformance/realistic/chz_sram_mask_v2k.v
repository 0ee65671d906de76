// A masked single-port memory and its read-data pipeline as a Scala hardware compiler emits
// them: the memory a reg array with one enable/address/data/mask wire group per port, byte
// lanes written under their mask bits, a registered read address, _GEN_ and _T_ temporaries,
// start values under `ifdef RANDOMIZE_MEM_INIT and `ifdef RANDOMIZE_REG_INIT drawn by a
// `RANDOM macro, and lint waivers in block comments around the unused ports.
`define RANDOMIZE_MEM_INIT
`define RANDOMIZE_REG_INIT
`ifndef RANDOM
`define RANDOM $random
`endif
module ChzMaskedSram(
  input         clock,
  input         reset,
  input  [7:0]  io_addr,
  input         io_ren,
  input         io_wen,
  input  [63:0] io_wdata,
  input  [7:0]  io_wmask,
  output [63:0] io_rdata,
  output        io_rvalid
);
`ifdef RANDOMIZE_MEM_INIT
  reg [31:0] _RAND_0;
`endif // RANDOMIZE_MEM_INIT
`ifdef RANDOMIZE_REG_INIT
  reg [31:0] _RAND_1;
  reg [31:0] _RAND_2;
  reg [63:0] _RAND_3;
`endif // RANDOMIZE_REG_INIT
  reg [7:0] mem_0 [0:255]; // @[Sram.scala 22:24]
  reg [7:0] mem_1 [0:255]; // @[Sram.scala 22:24]
  reg [7:0] mem_2 [0:255]; // @[Sram.scala 22:24]
  reg [7:0] mem_3 [0:255]; // @[Sram.scala 22:24]
  reg [7:0] mem_4 [0:255]; // @[Sram.scala 22:24]
  reg [7:0] mem_5 [0:255]; // @[Sram.scala 22:24]
  reg [7:0] mem_6 [0:255]; // @[Sram.scala 22:24]
  reg [7:0] mem_7 [0:255]; // @[Sram.scala 22:24]
  reg  rdata_en_pipe_0; // @[Sram.scala 35:27]
  reg [7:0] rdata_addr_pipe_0; // @[Sram.scala 36:29]
  reg [63:0] rdata_hold; // @[Sram.scala 40:23]
  wire [7:0] mem_0_rdata_MPORT_addr = rdata_addr_pipe_0;
  wire [7:0] mem_0_rdata_MPORT_data = mem_0[mem_0_rdata_MPORT_addr]; // @[Sram.scala 22:24]
  wire [7:0] mem_1_rdata_MPORT_data = mem_1[rdata_addr_pipe_0]; // @[Sram.scala 22:24]
  wire [7:0] mem_2_rdata_MPORT_data = mem_2[rdata_addr_pipe_0]; // @[Sram.scala 22:24]
  wire [7:0] mem_3_rdata_MPORT_data = mem_3[rdata_addr_pipe_0]; // @[Sram.scala 22:24]
  wire [7:0] mem_4_rdata_MPORT_data = mem_4[rdata_addr_pipe_0]; // @[Sram.scala 22:24]
  wire [7:0] mem_5_rdata_MPORT_data = mem_5[rdata_addr_pipe_0]; // @[Sram.scala 22:24]
  wire [7:0] mem_6_rdata_MPORT_data = mem_6[rdata_addr_pipe_0]; // @[Sram.scala 22:24]
  wire [7:0] mem_7_rdata_MPORT_data = mem_7[rdata_addr_pipe_0]; // @[Sram.scala 22:24]
  wire [7:0] mem_0_MPORT_data = io_wdata[7:0]; // @[Sram.scala 30:39]
  wire [7:0] mem_1_MPORT_data = io_wdata[15:8]; // @[Sram.scala 30:39]
  wire [7:0] mem_2_MPORT_data = io_wdata[23:16]; // @[Sram.scala 30:39]
  wire [7:0] mem_3_MPORT_data = io_wdata[31:24]; // @[Sram.scala 30:39]
  wire [7:0] mem_4_MPORT_data = io_wdata[39:32]; // @[Sram.scala 30:39]
  wire [7:0] mem_5_MPORT_data = io_wdata[47:40]; // @[Sram.scala 30:39]
  wire [7:0] mem_6_MPORT_data = io_wdata[55:48]; // @[Sram.scala 30:39]
  wire [7:0] mem_7_MPORT_data = io_wdata[63:56]; // @[Sram.scala 30:39]
  wire  _T = io_wen & ~io_ren; // @[Sram.scala 28:20]
  wire  mem_MPORT_en = _T; // @[Sram.scala 29:13]
  wire [31:0] _GEN_0 = {mem_3_rdata_MPORT_data,mem_2_rdata_MPORT_data,mem_1_rdata_MPORT_data,mem_0_rdata_MPORT_data}; // @[Cat.scala 33:92]
  wire [63:0] _GEN_1 = {mem_7_rdata_MPORT_data,mem_6_rdata_MPORT_data,mem_5_rdata_MPORT_data,mem_4_rdata_MPORT_data,_GEN_0}; // @[Cat.scala 33:92]
  wire [63:0] _GEN_2 = rdata_en_pipe_0 ? _GEN_1 : rdata_hold; // @[Sram.scala 41:20 42:16 40:23]
  /* verilator lint_off UNUSEDSIGNAL */
  wire  _T_1 = io_ren & io_wen; // @[Sram.scala 50:21]
  /* verilator lint_on UNUSEDSIGNAL */
  assign io_rdata = _GEN_2; // @[Sram.scala 44:12]
  assign io_rvalid = rdata_en_pipe_0; // @[Sram.scala 45:13]
  always @(posedge clock) begin
    if (mem_MPORT_en & io_wmask[0]) begin
      mem_0[io_addr] <= mem_0_MPORT_data; // @[Sram.scala 22:24]
    end
    if (mem_MPORT_en & io_wmask[1]) begin
      mem_1[io_addr] <= mem_1_MPORT_data; // @[Sram.scala 22:24]
    end
    if (mem_MPORT_en & io_wmask[2]) begin
      mem_2[io_addr] <= mem_2_MPORT_data; // @[Sram.scala 22:24]
    end
    if (mem_MPORT_en & io_wmask[3]) begin
      mem_3[io_addr] <= mem_3_MPORT_data; // @[Sram.scala 22:24]
    end
    if (mem_MPORT_en & io_wmask[4]) begin
      mem_4[io_addr] <= mem_4_MPORT_data; // @[Sram.scala 22:24]
    end
    if (mem_MPORT_en & io_wmask[5]) begin
      mem_5[io_addr] <= mem_5_MPORT_data; // @[Sram.scala 22:24]
    end
    if (mem_MPORT_en & io_wmask[6]) begin
      mem_6[io_addr] <= mem_6_MPORT_data; // @[Sram.scala 22:24]
    end
    if (mem_MPORT_en & io_wmask[7]) begin
      mem_7[io_addr] <= mem_7_MPORT_data; // @[Sram.scala 22:24]
    end
    if (reset) begin // @[Sram.scala 35:27]
      rdata_en_pipe_0 <= 1'h0; // @[Sram.scala 35:27]
    end else begin
      rdata_en_pipe_0 <= io_ren; // @[Sram.scala 35:27]
    end
    if (io_ren) begin // @[Sram.scala 36:29]
      rdata_addr_pipe_0 <= io_addr; // @[Sram.scala 36:29]
    end
    if (rdata_en_pipe_0) begin // @[Sram.scala 41:20]
      rdata_hold <= _GEN_1; // @[Sram.scala 42:16]
    end
  end
// Register and memory initialization
`ifdef RANDOMIZE_MEM_INIT
  integer initvar;
`endif
initial begin
`ifdef RANDOMIZE_MEM_INIT
  _RAND_0 = {1{`RANDOM}};
  for (initvar = 0; initvar < 256; initvar = initvar+1) begin
    mem_0[initvar] = _RAND_0[7:0];
    mem_1[initvar] = _RAND_0[15:8];
    mem_2[initvar] = _RAND_0[23:16];
    mem_3[initvar] = _RAND_0[31:24];
    mem_4[initvar] = _RAND_0[7:0] ^ 8'h5a;
    mem_5[initvar] = _RAND_0[15:8] ^ 8'h5a;
    mem_6[initvar] = _RAND_0[23:16] ^ 8'h5a;
    mem_7[initvar] = _RAND_0[31:24] ^ 8'h5a;
  end
`endif // RANDOMIZE_MEM_INIT
`ifdef RANDOMIZE_REG_INIT
  _RAND_1 = {1{`RANDOM}};
  rdata_en_pipe_0 = _RAND_1[0:0];
  _RAND_2 = {1{`RANDOM}};
  rdata_addr_pipe_0 = _RAND_2[7:0];
  _RAND_3 = {2{`RANDOM}};
  rdata_hold = _RAND_3[63:0];
`endif // RANDOMIZE_REG_INIT
end // initial
endmodule
