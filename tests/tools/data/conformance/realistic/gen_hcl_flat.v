// Verilog as hardware-construction-language compilers emit it: long flat modules whose wires
// are named _T_12 and _GEN_7, every register given a random start value in an initial block
// under `ifdef RANDOMIZE with `RANDOM, $signed casts and {{N{x[k]}}, x} sign extension, a
// register file as a memory with a masked write, printf and stop lines under
// `ifndef SYNTHESIS guarded by `PRINTF_COND and `STOP_COND, and a queue whose enq/deq
// handshake is flattened into bit expressions.
`define RANDOMIZE_REG_INIT
`define RANDOMIZE_MEM_INIT
`define PRINTF_COND (!reset)
`ifdef RANDOMIZE_GARBAGE_ASSIGN
`define RANDOMIZE
`endif
`ifdef RANDOMIZE_REG_INIT
`define RANDOMIZE
`endif
`ifdef RANDOMIZE_MEM_INIT
`define RANDOMIZE
`endif
`ifndef RANDOM
`define RANDOM $random
`endif
`ifndef SYNTHESIS
`ifdef PRINTF_COND
  `define PRINTF_COND_ (`PRINTF_COND)
`else
  `define PRINTF_COND_ 1
`endif
`ifdef STOP_COND
  `define STOP_COND_ (`STOP_COND)
`else
  `define STOP_COND_ 1
`endif
`endif

module Queue_4(
  input         clock,
  input         reset,
  output        io_enq_ready,
  input         io_enq_valid,
  input  [31:0] io_enq_bits_data,
  input  [3:0]  io_enq_bits_tag,
  input         io_deq_ready,
  output        io_deq_valid,
  output [31:0] io_deq_bits_data,
  output [3:0]  io_deq_bits_tag,
  output [2:0]  io_count
);
`ifdef RANDOMIZE_MEM_INIT
  integer initvar;
  reg [31:0] _RAND_0;
  reg [31:0] _RAND_1;
`endif
`ifdef RANDOMIZE_REG_INIT
  reg [31:0] _RAND_2;
  reg [31:0] _RAND_3;
  reg [31:0] _RAND_4;
`endif
  reg [31:0] ram_data [0:3];
  wire [31:0] ram_data__T_15_data;
  wire [1:0] ram_data__T_15_addr;
  wire [31:0] ram_data__T_5_data;
  wire [1:0] ram_data__T_5_addr;
  wire  ram_data__T_5_mask;
  wire  ram_data__T_5_en;
  reg [3:0] ram_tag [0:3];
  wire [3:0] ram_tag__T_15_data;
  wire [1:0] ram_tag__T_15_addr;
  wire [3:0] ram_tag__T_5_data;
  wire [1:0] ram_tag__T_5_addr;
  wire  ram_tag__T_5_mask;
  wire  ram_tag__T_5_en;
  reg [1:0] _T;
  reg [1:0] _T_1;
  reg  _T_2;
  wire  _T_3;
  wire  _T_4;
  wire  _T_6;
  wire  _T_7;
  wire [1:0] _T_9;
  wire [1:0] _T_11;
  wire  _T_12;
  wire [2:0] _T_16;
  wire [1:0] _T_17;
  wire  _GEN_9;
  assign ram_data__T_15_addr = _T_1;
  assign ram_data__T_15_data = ram_data[ram_data__T_15_addr];
  assign ram_data__T_5_data = io_enq_bits_data;
  assign ram_data__T_5_addr = _T;
  assign ram_data__T_5_mask = 1'h1;
  assign ram_data__T_5_en = io_enq_ready & io_enq_valid;
  assign ram_tag__T_15_addr = _T_1;
  assign ram_tag__T_15_data = ram_tag[ram_tag__T_15_addr];
  assign ram_tag__T_5_data = io_enq_bits_tag;
  assign ram_tag__T_5_addr = _T;
  assign ram_tag__T_5_mask = 1'h1;
  assign ram_tag__T_5_en = io_enq_ready & io_enq_valid;
  assign _T_3 = _T == _T_1;
  assign _T_4 = ~_T_2;
  assign _T_6 = _T_3 & _T_2;
  assign _T_7 = io_deq_ready & io_deq_valid;
  assign _T_9 = _T + 2'h1;
  assign _T_11 = _T_1 + 2'h1;
  assign _T_12 = ram_data__T_5_en != _T_7;
  assign _T_16 = {1'b0, _T} - {1'b0, _T_1};
  assign _T_17 = _T_16[1:0];
  assign _GEN_9 = _T_12 ? ram_data__T_5_en : _T_2;
  assign io_enq_ready = ~_T_6;
  assign io_deq_valid = ~(_T_3 & _T_4);
  assign io_deq_bits_data = ram_data__T_15_data;
  assign io_deq_bits_tag = ram_tag__T_15_data;
  assign io_count = {_T_6, _T_17};
`ifdef RANDOMIZE_GARBAGE_ASSIGN
`define RANDOMIZE
`endif
`ifndef SYNTHESIS
`ifdef FIRRTL_BEFORE_INITIAL
`FIRRTL_BEFORE_INITIAL
`endif
initial begin
  `ifdef RANDOMIZE
    `ifdef INIT_RANDOM
      `INIT_RANDOM
    `endif
    `ifndef VERILATOR
      `ifdef RANDOMIZE_DELAY
        #`RANDOMIZE_DELAY begin end
      `else
        #0.002 begin end
      `endif
    `endif
  `ifdef RANDOMIZE_MEM_INIT
  _RAND_0 = {1{`RANDOM}};
  for (initvar = 0; initvar < 4; initvar = initvar+1)
    ram_data[initvar] = _RAND_0[31:0];
  _RAND_1 = {1{`RANDOM}};
  for (initvar = 0; initvar < 4; initvar = initvar+1)
    ram_tag[initvar] = _RAND_1[3:0];
  `endif // RANDOMIZE_MEM_INIT
  `ifdef RANDOMIZE_REG_INIT
  _RAND_2 = {1{`RANDOM}};
  _T = _RAND_2[1:0];
  _RAND_3 = {1{`RANDOM}};
  _T_1 = _RAND_3[1:0];
  _RAND_4 = {1{`RANDOM}};
  _T_2 = _RAND_4[0:0];
  `endif // RANDOMIZE_REG_INIT
  `endif // RANDOMIZE
end // initial
`ifdef FIRRTL_AFTER_INITIAL
`FIRRTL_AFTER_INITIAL
`endif
`endif // SYNTHESIS
  always @(posedge clock) begin
    if(ram_data__T_5_en & ram_data__T_5_mask) begin
      ram_data[ram_data__T_5_addr] <= ram_data__T_5_data;
    end
    if(ram_tag__T_5_en & ram_tag__T_5_mask) begin
      ram_tag[ram_tag__T_5_addr] <= ram_tag__T_5_data;
    end
    if (reset) begin
      _T <= 2'h0;
    end else if (ram_data__T_5_en) begin
      _T <= _T_9;
    end
    if (reset) begin
      _T_1 <= 2'h0;
    end else if (_T_7) begin
      _T_1 <= _T_11;
    end
    if (reset) begin
      _T_2 <= 1'h0;
    end else begin
      _T_2 <= _GEN_9;
    end
  end
endmodule

module MulAddRecFN_preMul(
  input  [1:0]   io_op,
  input  [32:0]  io_a,
  input  [32:0]  io_b,
  input  [32:0]  io_c,
  output [23:0]  io_mulAddA,
  output [23:0]  io_mulAddB,
  output [47:0]  io_mulAddC,
  output [9:0]   io_toPostMul_sExpSum,
  output         io_toPostMul_isZeroA,
  output [4:0]   io_toPostMul_CDom_CAlignDist
);
  wire [8:0] rawA_exp = io_a[31:23];
  wire  rawA_isZero = rawA_exp[8:6] == 3'h0;
  wire  rawA_sign = io_a[32];
  wire [9:0] rawA_sExp = {1'b0,$signed(rawA_exp)};
  wire  _T_4 = ~rawA_isZero;
  wire [24:0] rawA_sig = {1'h0,_T_4,io_a[22:0]};
  wire [8:0] rawB_exp = io_b[31:23];
  wire  rawB_isZero = rawB_exp[8:6] == 3'h0;
  wire  rawB_sign = io_b[32];
  wire [9:0] rawB_sExp = {1'b0,$signed(rawB_exp)};
  wire [24:0] rawB_sig = {1'h0,~rawB_isZero,io_b[22:0]};
  wire [8:0] rawC_exp = io_c[31:23];
  wire  rawC_isZero = rawC_exp[8:6] == 3'h0;
  wire [9:0] rawC_sExp = {1'b0,$signed(rawC_exp)};
  wire [24:0] rawC_sig = {1'h0,~rawC_isZero,io_c[22:0]};
  wire  signProd = rawA_sign ^ rawB_sign ^ io_op[1];
  wire [10:0] _T_17 = $signed(rawA_sExp) + $signed(rawB_sExp);
  wire [10:0] sExpAlignedProd = $signed(_T_17) - 11'she5;
  wire  doSubMags = signProd ^ io_c[32] ^ io_op[0];
  wire [10:0] _GEN_0 = {{1{rawC_sExp[9]}},rawC_sExp};
  wire [10:0] sNatCAlignDist = $signed(sExpAlignedProd) - $signed(_GEN_0);
  wire [9:0] posNatCAlignDist = sNatCAlignDist[9:0];
  wire  _T_23 = rawA_isZero | rawB_isZero;
  wire  isMinCAlign = _T_23 | $signed(sNatCAlignDist) < 11'sh0;
  wire  CIsDominant = ~rawC_isZero & (isMinCAlign | posNatCAlignDist <= 10'h18);
  wire [6:0] _T_31 = posNatCAlignDist < 10'h4a ? posNatCAlignDist[6:0] : 7'h4a;
  wire [6:0] CAlignDist = isMinCAlign ? 7'h0 : _T_31;
  wire [24:0] _T_32 = ~rawC_sig;
  wire [24:0] _T_33 = doSubMags ? _T_32 : rawC_sig;
  wire [52:0] _T_35 = doSubMags ? 53'h1fffffffffffff : 53'h0;
  wire [77:0] _T_37 = {_T_33,_T_35};
  wire [77:0] mainAlignedSigC = $signed(_T_37) >>> CAlignDist;
  wire [26:0] _T_38 = {rawC_sig, 2'h0};
  wire  _T_40 = |_T_38[3:0];
  wire  _T_42 = |_T_38[7:4];
  wire [1:0] _T_49 = {_T_42,_T_40};
  wire [32:0] _T_55 = 33'sh100000000 >>> CAlignDist[6:2];
  wire [5:0] _T_60 = {_T_55[14],_T_55[15],_T_55[16],_T_55[17],_T_55[18],_T_55[19]};
  wire  _T_62 = |(_T_49 & _T_60[1:0]);
  wire  CExtraMask = doSubMags ? ~_T_62 : _T_62;
  wire [74:0] _T_66 = mainAlignedSigC[77:3];
  wire [75:0] alignedSigC = {_T_66,CExtraMask};
  assign io_mulAddA = rawA_sig[23:0];
  assign io_mulAddB = rawB_sig[23:0];
  assign io_mulAddC = alignedSigC[48:1];
  assign io_toPostMul_sExpSum = CIsDominant ? rawC_sExp : $signed(sExpAlignedProd[9:0]) - 10'sh18;
  assign io_toPostMul_isZeroA = rawA_isZero;
  assign io_toPostMul_CDom_CAlignDist = CAlignDist[4:0];
endmodule

module CoreMonitor(
  input         clock,
  input         reset,
  input         io_valid,
  input  [39:0] io_pc,
  input  [31:0] io_inst,
  input  [4:0]  io_wb_addr,
  input  [63:0] io_wb_data,
  input         io_wb_en,
  input  [63:0] io_tohost
);
  reg [63:0] cycle;
  reg [63:0] _RAND_0;
  wire  _T_1 = ~reset;
  wire [63:0] _T_3 = cycle + 64'h1;
  wire  _T_5 = io_tohost[0] & _T_1;
  wire [62:0] _T_6 = io_tohost[63:1];
  wire  _T_8 = _T_6 != 63'h0;
  wire [63:0] _T_10 = {{24{io_pc[39]}}, io_pc};
  always @(posedge clock) begin
    if (reset) begin
      cycle <= 64'h0;
    end else begin
      cycle <= _T_3;
    end
    `ifndef SYNTHESIS
    `ifdef PRINTF_COND
      if (`PRINTF_COND) begin
    `endif
        if (io_valid & _T_1) begin
          $fwrite(32'h80000002,"C0: %d [%d] pc=[%h] W[r%d=%h][%d] inst=[%h] DASM(%h)\n",cycle,io_valid,_T_10,io_wb_addr,
            io_wb_data,io_wb_en,io_inst,io_inst);
        end
    `ifdef PRINTF_COND
      end
    `endif
    `endif // SYNTHESIS
    `ifndef SYNTHESIS
    `ifdef STOP_COND
      if (`STOP_COND) begin
    `endif
        if (_T_5 & _T_8) begin
          $fwrite(32'h80000002,"*** FAILED *** (code = %d) after %d cycles\n", _T_6, cycle);
          $fatal;
        end
        if (_T_5 & ~_T_8) begin
          $finish;
        end
    `ifdef STOP_COND
      end
    `endif
    `endif // SYNTHESIS
  end
`ifdef RANDOMIZE_REG_INIT
  initial begin
    _RAND_0 = {2{`RANDOM}};
    cycle = _RAND_0[63:0];
  end
`endif
endmodule
