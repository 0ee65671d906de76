// A control-and-status register file emitted by a Scala hardware-construction compiler: a
// flat module of some two thousand lines, each register with its write-enable _T_ wire and
// next-value _GEN_ chain, the read port a priority chain of _GEN_ multiplexers over the
// address, registers reset under if (reset) in one clocked block, start values drawn by
// `RANDOM under `ifdef RANDOMIZE_REG_INIT, and an assertion block under `ifndef SYNTHESIS
// that stops the simulation through $fatal when an unmapped address is written.
`define RANDOMIZE_REG_INIT
`ifndef RANDOM
`define RANDOM $random
`endif
module ChzCsrFile(
  input         clock,
  input         reset,
  input         io_wen,
  input  [11:0] io_waddr,
  input  [31:0] io_wdata,
  input  [3:0]  io_wmask,
  input         io_ren,
  input  [11:0] io_raddr,
  output [31:0] io_rdata,
  output        io_rerr,
  input  [31:0] io_hw_status,
  output [31:0] io_ctrl_0,
  output [31:0] io_ctrl_1,
  output        io_irq
);
`ifdef RANDOMIZE_REG_INIT
  reg [31:0] _RAND_0;
  reg [31:0] _RAND_1;
  reg [31:0] _RAND_2;
  reg [31:0] _RAND_3;
  reg [31:0] _RAND_4;
  reg [31:0] _RAND_5;
  reg [31:0] _RAND_6;
  reg [31:0] _RAND_7;
  reg [31:0] _RAND_8;
  reg [31:0] _RAND_9;
  reg [31:0] _RAND_10;
  reg [31:0] _RAND_11;
  reg [31:0] _RAND_12;
  reg [31:0] _RAND_13;
  reg [31:0] _RAND_14;
  reg [31:0] _RAND_15;
  reg [31:0] _RAND_16;
  reg [31:0] _RAND_17;
  reg [31:0] _RAND_18;
  reg [31:0] _RAND_19;
  reg [31:0] _RAND_20;
  reg [31:0] _RAND_21;
  reg [31:0] _RAND_22;
  reg [31:0] _RAND_23;
  reg [31:0] _RAND_24;
  reg [31:0] _RAND_25;
  reg [31:0] _RAND_26;
  reg [31:0] _RAND_27;
  reg [31:0] _RAND_28;
  reg [31:0] _RAND_29;
  reg [31:0] _RAND_30;
  reg [31:0] _RAND_31;
  reg [31:0] _RAND_32;
  reg [31:0] _RAND_33;
  reg [31:0] _RAND_34;
  reg [31:0] _RAND_35;
  reg [31:0] _RAND_36;
  reg [31:0] _RAND_37;
  reg [31:0] _RAND_38;
  reg [31:0] _RAND_39;
  reg [31:0] _RAND_40;
  reg [31:0] _RAND_41;
  reg [31:0] _RAND_42;
  reg [31:0] _RAND_43;
  reg [31:0] _RAND_44;
  reg [31:0] _RAND_45;
  reg [31:0] _RAND_46;
  reg [31:0] _RAND_47;
  reg [31:0] _RAND_48;
  reg [31:0] _RAND_49;
  reg [31:0] _RAND_50;
  reg [31:0] _RAND_51;
  reg [31:0] _RAND_52;
  reg [31:0] _RAND_53;
  reg [31:0] _RAND_54;
  reg [31:0] _RAND_55;
  reg [31:0] _RAND_56;
  reg [31:0] _RAND_57;
  reg [31:0] _RAND_58;
  reg [31:0] _RAND_59;
  reg [31:0] _RAND_60;
  reg [31:0] _RAND_61;
  reg [31:0] _RAND_62;
  reg [31:0] _RAND_63;
  reg [31:0] _RAND_64;
  reg [31:0] _RAND_65;
  reg [31:0] _RAND_66;
  reg [31:0] _RAND_67;
  reg [31:0] _RAND_68;
  reg [31:0] _RAND_69;
  reg [31:0] _RAND_70;
  reg [31:0] _RAND_71;
  reg [31:0] _RAND_72;
  reg [31:0] _RAND_73;
  reg [31:0] _RAND_74;
  reg [31:0] _RAND_75;
  reg [31:0] _RAND_76;
  reg [31:0] _RAND_77;
  reg [31:0] _RAND_78;
  reg [31:0] _RAND_79;
  reg [31:0] _RAND_80;
  reg [31:0] _RAND_81;
  reg [31:0] _RAND_82;
  reg [31:0] _RAND_83;
  reg [31:0] _RAND_84;
  reg [31:0] _RAND_85;
  reg [31:0] _RAND_86;
  reg [31:0] _RAND_87;
  reg [31:0] _RAND_88;
  reg [31:0] _RAND_89;
  reg [31:0] _RAND_90;
  reg [31:0] _RAND_91;
  reg [31:0] _RAND_92;
  reg [31:0] _RAND_93;
  reg [31:0] _RAND_94;
  reg [31:0] _RAND_95;
`endif // RANDOMIZE_REG_INIT
  reg [7:0] reg_0; // @[CsrFile.scala 40:20]
  reg [15:0] reg_1; // @[CsrFile.scala 41:21]
  reg [15:0] reg_2; // @[CsrFile.scala 42:22]
  reg [7:0] reg_3; // @[CsrFile.scala 43:23]
  reg reg_4; // @[CsrFile.scala 44:24]
  reg [7:0] reg_5; // @[CsrFile.scala 45:25]
  reg [7:0] reg_6; // @[CsrFile.scala 46:26]
  reg reg_7; // @[CsrFile.scala 47:20]
  reg reg_8; // @[CsrFile.scala 48:21]
  reg [15:0] reg_9; // @[CsrFile.scala 49:22]
  reg reg_10; // @[CsrFile.scala 50:23]
  reg reg_11; // @[CsrFile.scala 51:24]
  reg [7:0] reg_12; // @[CsrFile.scala 52:25]
  reg reg_13; // @[CsrFile.scala 53:26]
  reg [7:0] reg_14; // @[CsrFile.scala 54:20]
  reg [31:0] reg_15; // @[CsrFile.scala 55:21]
  reg [31:0] reg_16; // @[CsrFile.scala 56:22]
  reg reg_17; // @[CsrFile.scala 57:23]
  reg [23:0] reg_18; // @[CsrFile.scala 58:24]
  reg reg_19; // @[CsrFile.scala 59:25]
  reg [3:0] reg_20; // @[CsrFile.scala 60:26]
  reg [7:0] reg_21; // @[CsrFile.scala 61:20]
  reg [31:0] reg_22; // @[CsrFile.scala 62:21]
  reg [3:0] reg_23; // @[CsrFile.scala 63:22]
  reg [3:0] reg_24; // @[CsrFile.scala 64:23]
  reg [31:0] reg_25; // @[CsrFile.scala 65:24]
  reg [15:0] reg_26; // @[CsrFile.scala 66:25]
  reg reg_27; // @[CsrFile.scala 67:26]
  reg [23:0] reg_28; // @[CsrFile.scala 68:20]
  reg [15:0] reg_29; // @[CsrFile.scala 69:21]
  reg [3:0] reg_30; // @[CsrFile.scala 70:22]
  reg [31:0] reg_31; // @[CsrFile.scala 71:23]
  reg reg_32; // @[CsrFile.scala 72:24]
  reg reg_33; // @[CsrFile.scala 73:25]
  reg [3:0] reg_34; // @[CsrFile.scala 74:26]
  reg [7:0] reg_35; // @[CsrFile.scala 75:20]
  reg [7:0] reg_36; // @[CsrFile.scala 76:21]
  reg [7:0] reg_37; // @[CsrFile.scala 77:22]
  reg [31:0] reg_38; // @[CsrFile.scala 78:23]
  reg [7:0] reg_39; // @[CsrFile.scala 79:24]
  reg reg_40; // @[CsrFile.scala 80:25]
  reg [15:0] reg_41; // @[CsrFile.scala 81:26]
  reg reg_42; // @[CsrFile.scala 82:20]
  reg reg_43; // @[CsrFile.scala 83:21]
  reg [7:0] reg_44; // @[CsrFile.scala 84:22]
  reg [7:0] reg_45; // @[CsrFile.scala 85:23]
  reg [15:0] reg_46; // @[CsrFile.scala 86:24]
  reg [31:0] reg_47; // @[CsrFile.scala 87:25]
  reg [31:0] reg_48; // @[CsrFile.scala 88:26]
  reg [23:0] reg_49; // @[CsrFile.scala 89:20]
  reg [31:0] reg_50; // @[CsrFile.scala 90:21]
  reg [23:0] reg_51; // @[CsrFile.scala 91:22]
  reg [31:0] reg_52; // @[CsrFile.scala 92:23]
  reg [31:0] reg_53; // @[CsrFile.scala 93:24]
  reg [23:0] reg_54; // @[CsrFile.scala 94:25]
  reg [31:0] reg_55; // @[CsrFile.scala 95:26]
  reg [31:0] reg_56; // @[CsrFile.scala 96:20]
  reg [7:0] reg_57; // @[CsrFile.scala 97:21]
  reg [23:0] reg_58; // @[CsrFile.scala 98:22]
  reg [31:0] reg_59; // @[CsrFile.scala 99:23]
  reg reg_60; // @[CsrFile.scala 100:24]
  reg [15:0] reg_61; // @[CsrFile.scala 101:25]
  reg [7:0] reg_62; // @[CsrFile.scala 102:26]
  reg [3:0] reg_63; // @[CsrFile.scala 103:20]
  reg [7:0] reg_64; // @[CsrFile.scala 104:21]
  reg [3:0] reg_65; // @[CsrFile.scala 105:22]
  reg [31:0] reg_66; // @[CsrFile.scala 106:23]
  reg reg_67; // @[CsrFile.scala 107:24]
  reg [3:0] reg_68; // @[CsrFile.scala 108:25]
  reg [15:0] reg_69; // @[CsrFile.scala 109:26]
  reg [31:0] reg_70; // @[CsrFile.scala 110:20]
  reg [23:0] reg_71; // @[CsrFile.scala 111:21]
  reg [15:0] reg_72; // @[CsrFile.scala 112:22]
  reg [7:0] reg_73; // @[CsrFile.scala 113:23]
  reg [3:0] reg_74; // @[CsrFile.scala 114:24]
  reg [15:0] reg_75; // @[CsrFile.scala 115:25]
  reg [15:0] reg_76; // @[CsrFile.scala 116:26]
  reg [15:0] reg_77; // @[CsrFile.scala 117:20]
  reg [3:0] reg_78; // @[CsrFile.scala 118:21]
  reg [23:0] reg_79; // @[CsrFile.scala 119:22]
  reg [15:0] reg_80; // @[CsrFile.scala 120:23]
  reg [23:0] reg_81; // @[CsrFile.scala 121:24]
  reg reg_82; // @[CsrFile.scala 122:25]
  reg [23:0] reg_83; // @[CsrFile.scala 123:26]
  reg [15:0] reg_84; // @[CsrFile.scala 124:20]
  reg reg_85; // @[CsrFile.scala 125:21]
  reg [23:0] reg_86; // @[CsrFile.scala 126:22]
  reg [23:0] reg_87; // @[CsrFile.scala 127:23]
  reg reg_88; // @[CsrFile.scala 128:24]
  reg [23:0] reg_89; // @[CsrFile.scala 129:25]
  reg [23:0] reg_90; // @[CsrFile.scala 130:26]
  reg [31:0] reg_91; // @[CsrFile.scala 131:20]
  reg [31:0] reg_92; // @[CsrFile.scala 132:21]
  reg [23:0] reg_93; // @[CsrFile.scala 133:22]
  reg [7:0] reg_94; // @[CsrFile.scala 134:23]
  reg [7:0] reg_95; // @[CsrFile.scala 135:24]
  wire  _T_0 = io_waddr == 12'h300; // @[CsrFile.scala 140:22]
  wire  _T_1 = io_wen & _T_0; // @[CsrFile.scala 140:30]
  wire [31:0] _T_2 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_0 = {{24'd0}, reg_0}; // @[CsrFile.scala 150:12]
  wire [31:0] _wdata_T_0 = io_wdata & _T_2 | _GEN_0 & ~_T_2; // @[CsrFile.scala 150:40]
  wire [31:0] _GEN_1 = _T_1 ? _wdata_T_0 : _GEN_0; // @[CsrFile.scala 152:16]
  wire  _T_3 = io_waddr == 12'h304; // @[CsrFile.scala 141:22]
  wire  _T_4 = io_wen & _T_3; // @[CsrFile.scala 141:30]
  wire [31:0] _T_5 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_2 = {{16'd0}, reg_1}; // @[CsrFile.scala 151:12]
  wire [31:0] _wdata_T_1 = io_wdata & _T_5 | _GEN_2 & ~_T_5; // @[CsrFile.scala 151:40]
  wire [31:0] _GEN_3 = _T_4 ? _wdata_T_1 : _GEN_2; // @[CsrFile.scala 153:16]
  wire  _T_6 = io_waddr == 12'h308; // @[CsrFile.scala 142:22]
  wire  _T_7 = io_wen & _T_6; // @[CsrFile.scala 142:30]
  wire [31:0] _T_8 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_4 = {{16'd0}, reg_2}; // @[CsrFile.scala 152:12]
  wire [31:0] _wdata_T_2 = io_wdata & _T_8 | _GEN_4 & ~_T_8; // @[CsrFile.scala 152:40]
  wire [31:0] _GEN_5 = _T_7 ? _wdata_T_2 : io_hw_status; // @[CsrFile.scala 154:16 153:14]
  wire  _T_9 = io_waddr == 12'h30c; // @[CsrFile.scala 143:22]
  wire  _T_10 = io_wen & _T_9; // @[CsrFile.scala 143:30]
  wire [31:0] _T_11 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_6 = {{24'd0}, reg_3}; // @[CsrFile.scala 153:12]
  wire [31:0] _wdata_T_3 = io_wdata & _T_11 | _GEN_6 & ~_T_11; // @[CsrFile.scala 153:40]
  wire [31:0] _wdata_T_3_1 = _GEN_6 & ~_wdata_T_3; // @[CsrFile.scala 154:18] write one to clear
  wire [31:0] _GEN_7 = _T_10 ? _wdata_T_3_1 : _GEN_6; // @[CsrFile.scala 155:16]
  wire  _T_12 = io_waddr == 12'h310; // @[CsrFile.scala 144:22]
  wire  _T_13 = io_wen & _T_12; // @[CsrFile.scala 144:30]
  wire [31:0] _T_14 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_8 = {{31'd0}, reg_4}; // @[CsrFile.scala 154:12]
  wire [31:0] _wdata_T_4 = io_wdata & _T_14 | _GEN_8 & ~_T_14; // @[CsrFile.scala 154:40]
  wire [31:0] _GEN_9 = _T_13 ? _wdata_T_4 : _GEN_8; // @[CsrFile.scala 156:16]
  wire  _T_15 = io_waddr == 12'h314; // @[CsrFile.scala 145:22]
  wire  _T_16 = io_wen & _T_15; // @[CsrFile.scala 145:30]
  wire [31:0] _T_17 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_10 = {{24'd0}, reg_5}; // @[CsrFile.scala 155:12]
  wire [31:0] _wdata_T_5 = io_wdata & _T_17 | _GEN_10 & ~_T_17; // @[CsrFile.scala 155:40]
  wire [31:0] _GEN_11 = _T_16 ? _wdata_T_5 : _GEN_10; // @[CsrFile.scala 157:16]
  wire  _T_18 = io_waddr == 12'h318; // @[CsrFile.scala 146:22]
  wire  _T_19 = io_wen & _T_18; // @[CsrFile.scala 146:30]
  wire [31:0] _T_20 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_12 = {{24'd0}, reg_6}; // @[CsrFile.scala 156:12]
  wire [31:0] _wdata_T_6 = io_wdata & _T_20 | _GEN_12 & ~_T_20; // @[CsrFile.scala 156:40]
  wire [31:0] _GEN_13 = _T_19 ? _wdata_T_6 : _GEN_12; // @[CsrFile.scala 158:16]
  wire  _T_21 = io_waddr == 12'h31c; // @[CsrFile.scala 147:22]
  wire  _T_22 = io_wen & _T_21; // @[CsrFile.scala 147:30]
  wire [31:0] _T_23 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_14 = {{31'd0}, reg_7}; // @[CsrFile.scala 157:12]
  wire [31:0] _wdata_T_7 = io_wdata & _T_23 | _GEN_14 & ~_T_23; // @[CsrFile.scala 157:40]
  wire [31:0] _GEN_15 = _T_22 ? _wdata_T_7 : _GEN_14; // @[CsrFile.scala 159:16]
  wire  _T_24 = io_waddr == 12'h320; // @[CsrFile.scala 148:22]
  wire  _T_25 = io_wen & _T_24; // @[CsrFile.scala 148:30]
  wire [31:0] _T_26 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_16 = {{31'd0}, reg_8}; // @[CsrFile.scala 158:12]
  wire [31:0] _wdata_T_8 = io_wdata & _T_26 | _GEN_16 & ~_T_26; // @[CsrFile.scala 158:40]
  wire [31:0] _wdata_T_8_1 = _GEN_16 & ~_wdata_T_8; // @[CsrFile.scala 159:18] write one to clear
  wire [31:0] _GEN_17 = _T_25 ? _wdata_T_8_1 : _GEN_16; // @[CsrFile.scala 160:16]
  wire  _T_27 = io_waddr == 12'h324; // @[CsrFile.scala 149:22]
  wire  _T_28 = io_wen & _T_27; // @[CsrFile.scala 149:30]
  wire [31:0] _T_29 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_18 = {{16'd0}, reg_9}; // @[CsrFile.scala 159:12]
  wire [31:0] _wdata_T_9 = io_wdata & _T_29 | _GEN_18 & ~_T_29; // @[CsrFile.scala 159:40]
  wire [31:0] _GEN_19 = _T_28 ? _wdata_T_9 : io_hw_status; // @[CsrFile.scala 161:16 153:14]
  wire  _T_30 = io_waddr == 12'h328; // @[CsrFile.scala 150:22]
  wire  _T_31 = io_wen & _T_30; // @[CsrFile.scala 150:30]
  wire [31:0] _T_32 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_20 = {{31'd0}, reg_10}; // @[CsrFile.scala 160:12]
  wire [31:0] _wdata_T_10 = io_wdata & _T_32 | _GEN_20 & ~_T_32; // @[CsrFile.scala 160:40]
  wire [31:0] _GEN_21 = _T_31 ? _wdata_T_10 : _GEN_20; // @[CsrFile.scala 162:16]
  wire  _T_33 = io_waddr == 12'h32c; // @[CsrFile.scala 151:22]
  wire  _T_34 = io_wen & _T_33; // @[CsrFile.scala 151:30]
  wire [31:0] _T_35 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_22 = {{31'd0}, reg_11}; // @[CsrFile.scala 161:12]
  wire [31:0] _wdata_T_11 = io_wdata & _T_35 | _GEN_22 & ~_T_35; // @[CsrFile.scala 161:40]
  wire [31:0] _GEN_23 = _T_34 ? _wdata_T_11 : _GEN_22; // @[CsrFile.scala 163:16]
  wire  _T_36 = io_waddr == 12'h330; // @[CsrFile.scala 152:22]
  wire  _T_37 = io_wen & _T_36; // @[CsrFile.scala 152:30]
  wire [31:0] _T_38 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_24 = {{24'd0}, reg_12}; // @[CsrFile.scala 162:12]
  wire [31:0] _wdata_T_12 = io_wdata & _T_38 | _GEN_24 & ~_T_38; // @[CsrFile.scala 162:40]
  wire [31:0] _GEN_25 = _T_37 ? _wdata_T_12 : _GEN_24; // @[CsrFile.scala 164:16]
  wire  _T_39 = io_waddr == 12'h334; // @[CsrFile.scala 153:22]
  wire  _T_40 = io_wen & _T_39; // @[CsrFile.scala 153:30]
  wire [31:0] _T_41 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_26 = {{31'd0}, reg_13}; // @[CsrFile.scala 163:12]
  wire [31:0] _wdata_T_13 = io_wdata & _T_41 | _GEN_26 & ~_T_41; // @[CsrFile.scala 163:40]
  wire [31:0] _wdata_T_13_1 = _GEN_26 & ~_wdata_T_13; // @[CsrFile.scala 164:18] write one to clear
  wire [31:0] _GEN_27 = _T_40 ? _wdata_T_13_1 : _GEN_26; // @[CsrFile.scala 165:16]
  wire  _T_42 = io_waddr == 12'h338; // @[CsrFile.scala 154:22]
  wire  _T_43 = io_wen & _T_42; // @[CsrFile.scala 154:30]
  wire [31:0] _T_44 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_28 = {{24'd0}, reg_14}; // @[CsrFile.scala 164:12]
  wire [31:0] _wdata_T_14 = io_wdata & _T_44 | _GEN_28 & ~_T_44; // @[CsrFile.scala 164:40]
  wire [31:0] _GEN_29 = _T_43 ? _wdata_T_14 : _GEN_28; // @[CsrFile.scala 166:16]
  wire  _T_45 = io_waddr == 12'h33c; // @[CsrFile.scala 155:22]
  wire  _T_46 = io_wen & _T_45; // @[CsrFile.scala 155:30]
  wire [31:0] _T_47 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_30 = reg_15; // @[CsrFile.scala 165:12]
  wire [31:0] _wdata_T_15 = io_wdata & _T_47 | _GEN_30 & ~_T_47; // @[CsrFile.scala 165:40]
  wire [31:0] _GEN_31 = _T_46 ? _wdata_T_15 : _GEN_30; // @[CsrFile.scala 167:16]
  wire  _T_48 = io_waddr == 12'h340; // @[CsrFile.scala 156:22]
  wire  _T_49 = io_wen & _T_48; // @[CsrFile.scala 156:30]
  wire [31:0] _T_50 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_32 = reg_16; // @[CsrFile.scala 166:12]
  wire [31:0] _wdata_T_16 = io_wdata & _T_50 | _GEN_32 & ~_T_50; // @[CsrFile.scala 166:40]
  wire [31:0] _GEN_33 = _T_49 ? _wdata_T_16 : io_hw_status; // @[CsrFile.scala 168:16 153:14]
  wire  _T_51 = io_waddr == 12'h344; // @[CsrFile.scala 157:22]
  wire  _T_52 = io_wen & _T_51; // @[CsrFile.scala 157:30]
  wire [31:0] _T_53 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_34 = {{31'd0}, reg_17}; // @[CsrFile.scala 167:12]
  wire [31:0] _wdata_T_17 = io_wdata & _T_53 | _GEN_34 & ~_T_53; // @[CsrFile.scala 167:40]
  wire [31:0] _GEN_35 = _T_52 ? _wdata_T_17 : _GEN_34; // @[CsrFile.scala 169:16]
  wire  _T_54 = io_waddr == 12'h348; // @[CsrFile.scala 158:22]
  wire  _T_55 = io_wen & _T_54; // @[CsrFile.scala 158:30]
  wire [31:0] _T_56 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_36 = {{8'd0}, reg_18}; // @[CsrFile.scala 168:12]
  wire [31:0] _wdata_T_18 = io_wdata & _T_56 | _GEN_36 & ~_T_56; // @[CsrFile.scala 168:40]
  wire [31:0] _wdata_T_18_1 = _GEN_36 & ~_wdata_T_18; // @[CsrFile.scala 169:18] write one to clear
  wire [31:0] _GEN_37 = _T_55 ? _wdata_T_18_1 : _GEN_36; // @[CsrFile.scala 170:16]
  wire  _T_57 = io_waddr == 12'h34c; // @[CsrFile.scala 159:22]
  wire  _T_58 = io_wen & _T_57; // @[CsrFile.scala 159:30]
  wire [31:0] _T_59 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_38 = {{31'd0}, reg_19}; // @[CsrFile.scala 169:12]
  wire [31:0] _wdata_T_19 = io_wdata & _T_59 | _GEN_38 & ~_T_59; // @[CsrFile.scala 169:40]
  wire [31:0] _GEN_39 = _T_58 ? _wdata_T_19 : _GEN_38; // @[CsrFile.scala 171:16]
  wire  _T_60 = io_waddr == 12'h350; // @[CsrFile.scala 160:22]
  wire  _T_61 = io_wen & _T_60; // @[CsrFile.scala 160:30]
  wire [31:0] _T_62 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_40 = {{28'd0}, reg_20}; // @[CsrFile.scala 170:12]
  wire [31:0] _wdata_T_20 = io_wdata & _T_62 | _GEN_40 & ~_T_62; // @[CsrFile.scala 170:40]
  wire [31:0] _GEN_41 = _T_61 ? _wdata_T_20 : _GEN_40; // @[CsrFile.scala 172:16]
  wire  _T_63 = io_waddr == 12'h354; // @[CsrFile.scala 161:22]
  wire  _T_64 = io_wen & _T_63; // @[CsrFile.scala 161:30]
  wire [31:0] _T_65 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_42 = {{24'd0}, reg_21}; // @[CsrFile.scala 171:12]
  wire [31:0] _wdata_T_21 = io_wdata & _T_65 | _GEN_42 & ~_T_65; // @[CsrFile.scala 171:40]
  wire [31:0] _GEN_43 = _T_64 ? _wdata_T_21 : _GEN_42; // @[CsrFile.scala 173:16]
  wire  _T_66 = io_waddr == 12'h358; // @[CsrFile.scala 162:22]
  wire  _T_67 = io_wen & _T_66; // @[CsrFile.scala 162:30]
  wire [31:0] _T_68 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_44 = reg_22; // @[CsrFile.scala 172:12]
  wire [31:0] _wdata_T_22 = io_wdata & _T_68 | _GEN_44 & ~_T_68; // @[CsrFile.scala 172:40]
  wire [31:0] _GEN_45 = _T_67 ? _wdata_T_22 : _GEN_44; // @[CsrFile.scala 174:16]
  wire  _T_69 = io_waddr == 12'h35c; // @[CsrFile.scala 163:22]
  wire  _T_70 = io_wen & _T_69; // @[CsrFile.scala 163:30]
  wire [31:0] _T_71 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_46 = {{28'd0}, reg_23}; // @[CsrFile.scala 173:12]
  wire [31:0] _wdata_T_23 = io_wdata & _T_71 | _GEN_46 & ~_T_71; // @[CsrFile.scala 173:40]
  wire [31:0] _wdata_T_23_1 = _GEN_46 & ~_wdata_T_23; // @[CsrFile.scala 174:18] write one to clear
  wire [31:0] _GEN_47 = _T_70 ? _wdata_T_23_1 : io_hw_status; // @[CsrFile.scala 175:16 153:14]
  wire  _T_72 = io_waddr == 12'h360; // @[CsrFile.scala 164:22]
  wire  _T_73 = io_wen & _T_72; // @[CsrFile.scala 164:30]
  wire [31:0] _T_74 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_48 = {{28'd0}, reg_24}; // @[CsrFile.scala 174:12]
  wire [31:0] _wdata_T_24 = io_wdata & _T_74 | _GEN_48 & ~_T_74; // @[CsrFile.scala 174:40]
  wire [31:0] _GEN_49 = _T_73 ? _wdata_T_24 : _GEN_48; // @[CsrFile.scala 176:16]
  wire  _T_75 = io_waddr == 12'h364; // @[CsrFile.scala 165:22]
  wire  _T_76 = io_wen & _T_75; // @[CsrFile.scala 165:30]
  wire [31:0] _T_77 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_50 = reg_25; // @[CsrFile.scala 175:12]
  wire [31:0] _wdata_T_25 = io_wdata & _T_77 | _GEN_50 & ~_T_77; // @[CsrFile.scala 175:40]
  wire [31:0] _GEN_51 = _T_76 ? _wdata_T_25 : _GEN_50; // @[CsrFile.scala 177:16]
  wire  _T_78 = io_waddr == 12'h368; // @[CsrFile.scala 166:22]
  wire  _T_79 = io_wen & _T_78; // @[CsrFile.scala 166:30]
  wire [31:0] _T_80 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_52 = {{16'd0}, reg_26}; // @[CsrFile.scala 176:12]
  wire [31:0] _wdata_T_26 = io_wdata & _T_80 | _GEN_52 & ~_T_80; // @[CsrFile.scala 176:40]
  wire [31:0] _GEN_53 = _T_79 ? _wdata_T_26 : _GEN_52; // @[CsrFile.scala 178:16]
  wire  _T_81 = io_waddr == 12'h36c; // @[CsrFile.scala 167:22]
  wire  _T_82 = io_wen & _T_81; // @[CsrFile.scala 167:30]
  wire [31:0] _T_83 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_54 = {{31'd0}, reg_27}; // @[CsrFile.scala 177:12]
  wire [31:0] _wdata_T_27 = io_wdata & _T_83 | _GEN_54 & ~_T_83; // @[CsrFile.scala 177:40]
  wire [31:0] _GEN_55 = _T_82 ? _wdata_T_27 : _GEN_54; // @[CsrFile.scala 179:16]
  wire  _T_84 = io_waddr == 12'h370; // @[CsrFile.scala 168:22]
  wire  _T_85 = io_wen & _T_84; // @[CsrFile.scala 168:30]
  wire [31:0] _T_86 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_56 = {{8'd0}, reg_28}; // @[CsrFile.scala 178:12]
  wire [31:0] _wdata_T_28 = io_wdata & _T_86 | _GEN_56 & ~_T_86; // @[CsrFile.scala 178:40]
  wire [31:0] _wdata_T_28_1 = _GEN_56 & ~_wdata_T_28; // @[CsrFile.scala 179:18] write one to clear
  wire [31:0] _GEN_57 = _T_85 ? _wdata_T_28_1 : _GEN_56; // @[CsrFile.scala 180:16]
  wire  _T_87 = io_waddr == 12'h374; // @[CsrFile.scala 169:22]
  wire  _T_88 = io_wen & _T_87; // @[CsrFile.scala 169:30]
  wire [31:0] _T_89 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_58 = {{16'd0}, reg_29}; // @[CsrFile.scala 179:12]
  wire [31:0] _wdata_T_29 = io_wdata & _T_89 | _GEN_58 & ~_T_89; // @[CsrFile.scala 179:40]
  wire [31:0] _GEN_59 = _T_88 ? _wdata_T_29 : _GEN_58; // @[CsrFile.scala 181:16]
  wire  _T_90 = io_waddr == 12'h378; // @[CsrFile.scala 170:22]
  wire  _T_91 = io_wen & _T_90; // @[CsrFile.scala 170:30]
  wire [31:0] _T_92 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_60 = {{28'd0}, reg_30}; // @[CsrFile.scala 180:12]
  wire [31:0] _wdata_T_30 = io_wdata & _T_92 | _GEN_60 & ~_T_92; // @[CsrFile.scala 180:40]
  wire [31:0] _GEN_61 = _T_91 ? _wdata_T_30 : io_hw_status; // @[CsrFile.scala 182:16 153:14]
  wire  _T_93 = io_waddr == 12'h37c; // @[CsrFile.scala 171:22]
  wire  _T_94 = io_wen & _T_93; // @[CsrFile.scala 171:30]
  wire [31:0] _T_95 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_62 = reg_31; // @[CsrFile.scala 181:12]
  wire [31:0] _wdata_T_31 = io_wdata & _T_95 | _GEN_62 & ~_T_95; // @[CsrFile.scala 181:40]
  wire [31:0] _GEN_63 = _T_94 ? _wdata_T_31 : _GEN_62; // @[CsrFile.scala 183:16]
  wire  _T_96 = io_waddr == 12'h380; // @[CsrFile.scala 172:22]
  wire  _T_97 = io_wen & _T_96; // @[CsrFile.scala 172:30]
  wire [31:0] _T_98 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_64 = {{31'd0}, reg_32}; // @[CsrFile.scala 182:12]
  wire [31:0] _wdata_T_32 = io_wdata & _T_98 | _GEN_64 & ~_T_98; // @[CsrFile.scala 182:40]
  wire [31:0] _GEN_65 = _T_97 ? _wdata_T_32 : _GEN_64; // @[CsrFile.scala 184:16]
  wire  _T_99 = io_waddr == 12'h384; // @[CsrFile.scala 173:22]
  wire  _T_100 = io_wen & _T_99; // @[CsrFile.scala 173:30]
  wire [31:0] _T_101 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_66 = {{31'd0}, reg_33}; // @[CsrFile.scala 183:12]
  wire [31:0] _wdata_T_33 = io_wdata & _T_101 | _GEN_66 & ~_T_101; // @[CsrFile.scala 183:40]
  wire [31:0] _wdata_T_33_1 = _GEN_66 & ~_wdata_T_33; // @[CsrFile.scala 184:18] write one to clear
  wire [31:0] _GEN_67 = _T_100 ? _wdata_T_33_1 : _GEN_66; // @[CsrFile.scala 185:16]
  wire  _T_102 = io_waddr == 12'h388; // @[CsrFile.scala 174:22]
  wire  _T_103 = io_wen & _T_102; // @[CsrFile.scala 174:30]
  wire [31:0] _T_104 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_68 = {{28'd0}, reg_34}; // @[CsrFile.scala 184:12]
  wire [31:0] _wdata_T_34 = io_wdata & _T_104 | _GEN_68 & ~_T_104; // @[CsrFile.scala 184:40]
  wire [31:0] _GEN_69 = _T_103 ? _wdata_T_34 : _GEN_68; // @[CsrFile.scala 186:16]
  wire  _T_105 = io_waddr == 12'h38c; // @[CsrFile.scala 175:22]
  wire  _T_106 = io_wen & _T_105; // @[CsrFile.scala 175:30]
  wire [31:0] _T_107 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_70 = {{24'd0}, reg_35}; // @[CsrFile.scala 185:12]
  wire [31:0] _wdata_T_35 = io_wdata & _T_107 | _GEN_70 & ~_T_107; // @[CsrFile.scala 185:40]
  wire [31:0] _GEN_71 = _T_106 ? _wdata_T_35 : _GEN_70; // @[CsrFile.scala 187:16]
  wire  _T_108 = io_waddr == 12'h390; // @[CsrFile.scala 176:22]
  wire  _T_109 = io_wen & _T_108; // @[CsrFile.scala 176:30]
  wire [31:0] _T_110 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_72 = {{24'd0}, reg_36}; // @[CsrFile.scala 186:12]
  wire [31:0] _wdata_T_36 = io_wdata & _T_110 | _GEN_72 & ~_T_110; // @[CsrFile.scala 186:40]
  wire [31:0] _GEN_73 = _T_109 ? _wdata_T_36 : _GEN_72; // @[CsrFile.scala 188:16]
  wire  _T_111 = io_waddr == 12'h394; // @[CsrFile.scala 177:22]
  wire  _T_112 = io_wen & _T_111; // @[CsrFile.scala 177:30]
  wire [31:0] _T_113 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_74 = {{24'd0}, reg_37}; // @[CsrFile.scala 187:12]
  wire [31:0] _wdata_T_37 = io_wdata & _T_113 | _GEN_74 & ~_T_113; // @[CsrFile.scala 187:40]
  wire [31:0] _GEN_75 = _T_112 ? _wdata_T_37 : io_hw_status; // @[CsrFile.scala 189:16 153:14]
  wire  _T_114 = io_waddr == 12'h398; // @[CsrFile.scala 178:22]
  wire  _T_115 = io_wen & _T_114; // @[CsrFile.scala 178:30]
  wire [31:0] _T_116 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_76 = reg_38; // @[CsrFile.scala 188:12]
  wire [31:0] _wdata_T_38 = io_wdata & _T_116 | _GEN_76 & ~_T_116; // @[CsrFile.scala 188:40]
  wire [31:0] _wdata_T_38_1 = _GEN_76 & ~_wdata_T_38; // @[CsrFile.scala 189:18] write one to clear
  wire [31:0] _GEN_77 = _T_115 ? _wdata_T_38_1 : _GEN_76; // @[CsrFile.scala 190:16]
  wire  _T_117 = io_waddr == 12'h39c; // @[CsrFile.scala 179:22]
  wire  _T_118 = io_wen & _T_117; // @[CsrFile.scala 179:30]
  wire [31:0] _T_119 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_78 = {{24'd0}, reg_39}; // @[CsrFile.scala 189:12]
  wire [31:0] _wdata_T_39 = io_wdata & _T_119 | _GEN_78 & ~_T_119; // @[CsrFile.scala 189:40]
  wire [31:0] _GEN_79 = _T_118 ? _wdata_T_39 : _GEN_78; // @[CsrFile.scala 191:16]
  wire  _T_120 = io_waddr == 12'h3a0; // @[CsrFile.scala 180:22]
  wire  _T_121 = io_wen & _T_120; // @[CsrFile.scala 180:30]
  wire [31:0] _T_122 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_80 = {{31'd0}, reg_40}; // @[CsrFile.scala 190:12]
  wire [31:0] _wdata_T_40 = io_wdata & _T_122 | _GEN_80 & ~_T_122; // @[CsrFile.scala 190:40]
  wire [31:0] _GEN_81 = _T_121 ? _wdata_T_40 : _GEN_80; // @[CsrFile.scala 192:16]
  wire  _T_123 = io_waddr == 12'h3a4; // @[CsrFile.scala 181:22]
  wire  _T_124 = io_wen & _T_123; // @[CsrFile.scala 181:30]
  wire [31:0] _T_125 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_82 = {{16'd0}, reg_41}; // @[CsrFile.scala 191:12]
  wire [31:0] _wdata_T_41 = io_wdata & _T_125 | _GEN_82 & ~_T_125; // @[CsrFile.scala 191:40]
  wire [31:0] _GEN_83 = _T_124 ? _wdata_T_41 : _GEN_82; // @[CsrFile.scala 193:16]
  wire  _T_126 = io_waddr == 12'h3a8; // @[CsrFile.scala 182:22]
  wire  _T_127 = io_wen & _T_126; // @[CsrFile.scala 182:30]
  wire [31:0] _T_128 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_84 = {{31'd0}, reg_42}; // @[CsrFile.scala 192:12]
  wire [31:0] _wdata_T_42 = io_wdata & _T_128 | _GEN_84 & ~_T_128; // @[CsrFile.scala 192:40]
  wire [31:0] _GEN_85 = _T_127 ? _wdata_T_42 : _GEN_84; // @[CsrFile.scala 194:16]
  wire  _T_129 = io_waddr == 12'h3ac; // @[CsrFile.scala 183:22]
  wire  _T_130 = io_wen & _T_129; // @[CsrFile.scala 183:30]
  wire [31:0] _T_131 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_86 = {{31'd0}, reg_43}; // @[CsrFile.scala 193:12]
  wire [31:0] _wdata_T_43 = io_wdata & _T_131 | _GEN_86 & ~_T_131; // @[CsrFile.scala 193:40]
  wire [31:0] _wdata_T_43_1 = _GEN_86 & ~_wdata_T_43; // @[CsrFile.scala 194:18] write one to clear
  wire [31:0] _GEN_87 = _T_130 ? _wdata_T_43_1 : _GEN_86; // @[CsrFile.scala 195:16]
  wire  _T_132 = io_waddr == 12'h3b0; // @[CsrFile.scala 184:22]
  wire  _T_133 = io_wen & _T_132; // @[CsrFile.scala 184:30]
  wire [31:0] _T_134 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_88 = {{24'd0}, reg_44}; // @[CsrFile.scala 194:12]
  wire [31:0] _wdata_T_44 = io_wdata & _T_134 | _GEN_88 & ~_T_134; // @[CsrFile.scala 194:40]
  wire [31:0] _GEN_89 = _T_133 ? _wdata_T_44 : io_hw_status; // @[CsrFile.scala 196:16 153:14]
  wire  _T_135 = io_waddr == 12'h3b4; // @[CsrFile.scala 185:22]
  wire  _T_136 = io_wen & _T_135; // @[CsrFile.scala 185:30]
  wire [31:0] _T_137 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_90 = {{24'd0}, reg_45}; // @[CsrFile.scala 195:12]
  wire [31:0] _wdata_T_45 = io_wdata & _T_137 | _GEN_90 & ~_T_137; // @[CsrFile.scala 195:40]
  wire [31:0] _GEN_91 = _T_136 ? _wdata_T_45 : _GEN_90; // @[CsrFile.scala 197:16]
  wire  _T_138 = io_waddr == 12'h3b8; // @[CsrFile.scala 186:22]
  wire  _T_139 = io_wen & _T_138; // @[CsrFile.scala 186:30]
  wire [31:0] _T_140 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_92 = {{16'd0}, reg_46}; // @[CsrFile.scala 196:12]
  wire [31:0] _wdata_T_46 = io_wdata & _T_140 | _GEN_92 & ~_T_140; // @[CsrFile.scala 196:40]
  wire [31:0] _GEN_93 = _T_139 ? _wdata_T_46 : _GEN_92; // @[CsrFile.scala 198:16]
  wire  _T_141 = io_waddr == 12'h3bc; // @[CsrFile.scala 187:22]
  wire  _T_142 = io_wen & _T_141; // @[CsrFile.scala 187:30]
  wire [31:0] _T_143 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_94 = reg_47; // @[CsrFile.scala 197:12]
  wire [31:0] _wdata_T_47 = io_wdata & _T_143 | _GEN_94 & ~_T_143; // @[CsrFile.scala 197:40]
  wire [31:0] _GEN_95 = _T_142 ? _wdata_T_47 : _GEN_94; // @[CsrFile.scala 199:16]
  wire  _T_144 = io_waddr == 12'h3c0; // @[CsrFile.scala 188:22]
  wire  _T_145 = io_wen & _T_144; // @[CsrFile.scala 188:30]
  wire [31:0] _T_146 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_96 = reg_48; // @[CsrFile.scala 198:12]
  wire [31:0] _wdata_T_48 = io_wdata & _T_146 | _GEN_96 & ~_T_146; // @[CsrFile.scala 198:40]
  wire [31:0] _wdata_T_48_1 = _GEN_96 & ~_wdata_T_48; // @[CsrFile.scala 199:18] write one to clear
  wire [31:0] _GEN_97 = _T_145 ? _wdata_T_48_1 : _GEN_96; // @[CsrFile.scala 200:16]
  wire  _T_147 = io_waddr == 12'h3c4; // @[CsrFile.scala 189:22]
  wire  _T_148 = io_wen & _T_147; // @[CsrFile.scala 189:30]
  wire [31:0] _T_149 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_98 = {{8'd0}, reg_49}; // @[CsrFile.scala 199:12]
  wire [31:0] _wdata_T_49 = io_wdata & _T_149 | _GEN_98 & ~_T_149; // @[CsrFile.scala 199:40]
  wire [31:0] _GEN_99 = _T_148 ? _wdata_T_49 : _GEN_98; // @[CsrFile.scala 201:16]
  wire  _T_150 = io_waddr == 12'h3c8; // @[CsrFile.scala 190:22]
  wire  _T_151 = io_wen & _T_150; // @[CsrFile.scala 190:30]
  wire [31:0] _T_152 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_100 = reg_50; // @[CsrFile.scala 200:12]
  wire [31:0] _wdata_T_50 = io_wdata & _T_152 | _GEN_100 & ~_T_152; // @[CsrFile.scala 200:40]
  wire [31:0] _GEN_101 = _T_151 ? _wdata_T_50 : _GEN_100; // @[CsrFile.scala 202:16]
  wire  _T_153 = io_waddr == 12'h3cc; // @[CsrFile.scala 191:22]
  wire  _T_154 = io_wen & _T_153; // @[CsrFile.scala 191:30]
  wire [31:0] _T_155 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_102 = {{8'd0}, reg_51}; // @[CsrFile.scala 201:12]
  wire [31:0] _wdata_T_51 = io_wdata & _T_155 | _GEN_102 & ~_T_155; // @[CsrFile.scala 201:40]
  wire [31:0] _GEN_103 = _T_154 ? _wdata_T_51 : io_hw_status; // @[CsrFile.scala 203:16 153:14]
  wire  _T_156 = io_waddr == 12'h3d0; // @[CsrFile.scala 192:22]
  wire  _T_157 = io_wen & _T_156; // @[CsrFile.scala 192:30]
  wire [31:0] _T_158 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_104 = reg_52; // @[CsrFile.scala 202:12]
  wire [31:0] _wdata_T_52 = io_wdata & _T_158 | _GEN_104 & ~_T_158; // @[CsrFile.scala 202:40]
  wire [31:0] _GEN_105 = _T_157 ? _wdata_T_52 : _GEN_104; // @[CsrFile.scala 204:16]
  wire  _T_159 = io_waddr == 12'h3d4; // @[CsrFile.scala 193:22]
  wire  _T_160 = io_wen & _T_159; // @[CsrFile.scala 193:30]
  wire [31:0] _T_161 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_106 = reg_53; // @[CsrFile.scala 203:12]
  wire [31:0] _wdata_T_53 = io_wdata & _T_161 | _GEN_106 & ~_T_161; // @[CsrFile.scala 203:40]
  wire [31:0] _wdata_T_53_1 = _GEN_106 & ~_wdata_T_53; // @[CsrFile.scala 204:18] write one to clear
  wire [31:0] _GEN_107 = _T_160 ? _wdata_T_53_1 : _GEN_106; // @[CsrFile.scala 205:16]
  wire  _T_162 = io_waddr == 12'h3d8; // @[CsrFile.scala 194:22]
  wire  _T_163 = io_wen & _T_162; // @[CsrFile.scala 194:30]
  wire [31:0] _T_164 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_108 = {{8'd0}, reg_54}; // @[CsrFile.scala 204:12]
  wire [31:0] _wdata_T_54 = io_wdata & _T_164 | _GEN_108 & ~_T_164; // @[CsrFile.scala 204:40]
  wire [31:0] _GEN_109 = _T_163 ? _wdata_T_54 : _GEN_108; // @[CsrFile.scala 206:16]
  wire  _T_165 = io_waddr == 12'h3dc; // @[CsrFile.scala 195:22]
  wire  _T_166 = io_wen & _T_165; // @[CsrFile.scala 195:30]
  wire [31:0] _T_167 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_110 = reg_55; // @[CsrFile.scala 205:12]
  wire [31:0] _wdata_T_55 = io_wdata & _T_167 | _GEN_110 & ~_T_167; // @[CsrFile.scala 205:40]
  wire [31:0] _GEN_111 = _T_166 ? _wdata_T_55 : _GEN_110; // @[CsrFile.scala 207:16]
  wire  _T_168 = io_waddr == 12'h3e0; // @[CsrFile.scala 196:22]
  wire  _T_169 = io_wen & _T_168; // @[CsrFile.scala 196:30]
  wire [31:0] _T_170 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_112 = reg_56; // @[CsrFile.scala 206:12]
  wire [31:0] _wdata_T_56 = io_wdata & _T_170 | _GEN_112 & ~_T_170; // @[CsrFile.scala 206:40]
  wire [31:0] _GEN_113 = _T_169 ? _wdata_T_56 : _GEN_112; // @[CsrFile.scala 208:16]
  wire  _T_171 = io_waddr == 12'h3e4; // @[CsrFile.scala 197:22]
  wire  _T_172 = io_wen & _T_171; // @[CsrFile.scala 197:30]
  wire [31:0] _T_173 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_114 = {{24'd0}, reg_57}; // @[CsrFile.scala 207:12]
  wire [31:0] _wdata_T_57 = io_wdata & _T_173 | _GEN_114 & ~_T_173; // @[CsrFile.scala 207:40]
  wire [31:0] _GEN_115 = _T_172 ? _wdata_T_57 : _GEN_114; // @[CsrFile.scala 209:16]
  wire  _T_174 = io_waddr == 12'h3e8; // @[CsrFile.scala 198:22]
  wire  _T_175 = io_wen & _T_174; // @[CsrFile.scala 198:30]
  wire [31:0] _T_176 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_116 = {{8'd0}, reg_58}; // @[CsrFile.scala 208:12]
  wire [31:0] _wdata_T_58 = io_wdata & _T_176 | _GEN_116 & ~_T_176; // @[CsrFile.scala 208:40]
  wire [31:0] _wdata_T_58_1 = _GEN_116 & ~_wdata_T_58; // @[CsrFile.scala 209:18] write one to clear
  wire [31:0] _GEN_117 = _T_175 ? _wdata_T_58_1 : io_hw_status; // @[CsrFile.scala 210:16 153:14]
  wire  _T_177 = io_waddr == 12'h3ec; // @[CsrFile.scala 199:22]
  wire  _T_178 = io_wen & _T_177; // @[CsrFile.scala 199:30]
  wire [31:0] _T_179 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_118 = reg_59; // @[CsrFile.scala 209:12]
  wire [31:0] _wdata_T_59 = io_wdata & _T_179 | _GEN_118 & ~_T_179; // @[CsrFile.scala 209:40]
  wire [31:0] _GEN_119 = _T_178 ? _wdata_T_59 : _GEN_118; // @[CsrFile.scala 211:16]
  wire  _T_180 = io_waddr == 12'h3f0; // @[CsrFile.scala 200:22]
  wire  _T_181 = io_wen & _T_180; // @[CsrFile.scala 200:30]
  wire [31:0] _T_182 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_120 = {{31'd0}, reg_60}; // @[CsrFile.scala 210:12]
  wire [31:0] _wdata_T_60 = io_wdata & _T_182 | _GEN_120 & ~_T_182; // @[CsrFile.scala 210:40]
  wire [31:0] _GEN_121 = _T_181 ? _wdata_T_60 : _GEN_120; // @[CsrFile.scala 212:16]
  wire  _T_183 = io_waddr == 12'h3f4; // @[CsrFile.scala 201:22]
  wire  _T_184 = io_wen & _T_183; // @[CsrFile.scala 201:30]
  wire [31:0] _T_185 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_122 = {{16'd0}, reg_61}; // @[CsrFile.scala 211:12]
  wire [31:0] _wdata_T_61 = io_wdata & _T_185 | _GEN_122 & ~_T_185; // @[CsrFile.scala 211:40]
  wire [31:0] _GEN_123 = _T_184 ? _wdata_T_61 : _GEN_122; // @[CsrFile.scala 213:16]
  wire  _T_186 = io_waddr == 12'h3f8; // @[CsrFile.scala 202:22]
  wire  _T_187 = io_wen & _T_186; // @[CsrFile.scala 202:30]
  wire [31:0] _T_188 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_124 = {{24'd0}, reg_62}; // @[CsrFile.scala 212:12]
  wire [31:0] _wdata_T_62 = io_wdata & _T_188 | _GEN_124 & ~_T_188; // @[CsrFile.scala 212:40]
  wire [31:0] _GEN_125 = _T_187 ? _wdata_T_62 : _GEN_124; // @[CsrFile.scala 214:16]
  wire  _T_189 = io_waddr == 12'h3fc; // @[CsrFile.scala 203:22]
  wire  _T_190 = io_wen & _T_189; // @[CsrFile.scala 203:30]
  wire [31:0] _T_191 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_126 = {{28'd0}, reg_63}; // @[CsrFile.scala 213:12]
  wire [31:0] _wdata_T_63 = io_wdata & _T_191 | _GEN_126 & ~_T_191; // @[CsrFile.scala 213:40]
  wire [31:0] _wdata_T_63_1 = _GEN_126 & ~_wdata_T_63; // @[CsrFile.scala 214:18] write one to clear
  wire [31:0] _GEN_127 = _T_190 ? _wdata_T_63_1 : _GEN_126; // @[CsrFile.scala 215:16]
  wire  _T_192 = io_waddr == 12'h700; // @[CsrFile.scala 204:22]
  wire  _T_193 = io_wen & _T_192; // @[CsrFile.scala 204:30]
  wire [31:0] _T_194 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_128 = {{24'd0}, reg_64}; // @[CsrFile.scala 214:12]
  wire [31:0] _wdata_T_64 = io_wdata & _T_194 | _GEN_128 & ~_T_194; // @[CsrFile.scala 214:40]
  wire [31:0] _GEN_129 = _T_193 ? _wdata_T_64 : _GEN_128; // @[CsrFile.scala 216:16]
  wire  _T_195 = io_waddr == 12'h704; // @[CsrFile.scala 205:22]
  wire  _T_196 = io_wen & _T_195; // @[CsrFile.scala 205:30]
  wire [31:0] _T_197 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_130 = {{28'd0}, reg_65}; // @[CsrFile.scala 215:12]
  wire [31:0] _wdata_T_65 = io_wdata & _T_197 | _GEN_130 & ~_T_197; // @[CsrFile.scala 215:40]
  wire [31:0] _GEN_131 = _T_196 ? _wdata_T_65 : io_hw_status; // @[CsrFile.scala 217:16 153:14]
  wire  _T_198 = io_waddr == 12'h708; // @[CsrFile.scala 206:22]
  wire  _T_199 = io_wen & _T_198; // @[CsrFile.scala 206:30]
  wire [31:0] _T_200 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_132 = reg_66; // @[CsrFile.scala 216:12]
  wire [31:0] _wdata_T_66 = io_wdata & _T_200 | _GEN_132 & ~_T_200; // @[CsrFile.scala 216:40]
  wire [31:0] _GEN_133 = _T_199 ? _wdata_T_66 : _GEN_132; // @[CsrFile.scala 218:16]
  wire  _T_201 = io_waddr == 12'h70c; // @[CsrFile.scala 207:22]
  wire  _T_202 = io_wen & _T_201; // @[CsrFile.scala 207:30]
  wire [31:0] _T_203 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_134 = {{31'd0}, reg_67}; // @[CsrFile.scala 217:12]
  wire [31:0] _wdata_T_67 = io_wdata & _T_203 | _GEN_134 & ~_T_203; // @[CsrFile.scala 217:40]
  wire [31:0] _GEN_135 = _T_202 ? _wdata_T_67 : _GEN_134; // @[CsrFile.scala 219:16]
  wire  _T_204 = io_waddr == 12'h710; // @[CsrFile.scala 208:22]
  wire  _T_205 = io_wen & _T_204; // @[CsrFile.scala 208:30]
  wire [31:0] _T_206 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_136 = {{28'd0}, reg_68}; // @[CsrFile.scala 218:12]
  wire [31:0] _wdata_T_68 = io_wdata & _T_206 | _GEN_136 & ~_T_206; // @[CsrFile.scala 218:40]
  wire [31:0] _wdata_T_68_1 = _GEN_136 & ~_wdata_T_68; // @[CsrFile.scala 219:18] write one to clear
  wire [31:0] _GEN_137 = _T_205 ? _wdata_T_68_1 : _GEN_136; // @[CsrFile.scala 220:16]
  wire  _T_207 = io_waddr == 12'h714; // @[CsrFile.scala 209:22]
  wire  _T_208 = io_wen & _T_207; // @[CsrFile.scala 209:30]
  wire [31:0] _T_209 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_138 = {{16'd0}, reg_69}; // @[CsrFile.scala 219:12]
  wire [31:0] _wdata_T_69 = io_wdata & _T_209 | _GEN_138 & ~_T_209; // @[CsrFile.scala 219:40]
  wire [31:0] _GEN_139 = _T_208 ? _wdata_T_69 : _GEN_138; // @[CsrFile.scala 221:16]
  wire  _T_210 = io_waddr == 12'h718; // @[CsrFile.scala 210:22]
  wire  _T_211 = io_wen & _T_210; // @[CsrFile.scala 210:30]
  wire [31:0] _T_212 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_140 = reg_70; // @[CsrFile.scala 220:12]
  wire [31:0] _wdata_T_70 = io_wdata & _T_212 | _GEN_140 & ~_T_212; // @[CsrFile.scala 220:40]
  wire [31:0] _GEN_141 = _T_211 ? _wdata_T_70 : _GEN_140; // @[CsrFile.scala 222:16]
  wire  _T_213 = io_waddr == 12'h71c; // @[CsrFile.scala 211:22]
  wire  _T_214 = io_wen & _T_213; // @[CsrFile.scala 211:30]
  wire [31:0] _T_215 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_142 = {{8'd0}, reg_71}; // @[CsrFile.scala 221:12]
  wire [31:0] _wdata_T_71 = io_wdata & _T_215 | _GEN_142 & ~_T_215; // @[CsrFile.scala 221:40]
  wire [31:0] _GEN_143 = _T_214 ? _wdata_T_71 : _GEN_142; // @[CsrFile.scala 223:16]
  wire  _T_216 = io_waddr == 12'h720; // @[CsrFile.scala 212:22]
  wire  _T_217 = io_wen & _T_216; // @[CsrFile.scala 212:30]
  wire [31:0] _T_218 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_144 = {{16'd0}, reg_72}; // @[CsrFile.scala 222:12]
  wire [31:0] _wdata_T_72 = io_wdata & _T_218 | _GEN_144 & ~_T_218; // @[CsrFile.scala 222:40]
  wire [31:0] _GEN_145 = _T_217 ? _wdata_T_72 : io_hw_status; // @[CsrFile.scala 224:16 153:14]
  wire  _T_219 = io_waddr == 12'h724; // @[CsrFile.scala 213:22]
  wire  _T_220 = io_wen & _T_219; // @[CsrFile.scala 213:30]
  wire [31:0] _T_221 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_146 = {{24'd0}, reg_73}; // @[CsrFile.scala 223:12]
  wire [31:0] _wdata_T_73 = io_wdata & _T_221 | _GEN_146 & ~_T_221; // @[CsrFile.scala 223:40]
  wire [31:0] _wdata_T_73_1 = _GEN_146 & ~_wdata_T_73; // @[CsrFile.scala 224:18] write one to clear
  wire [31:0] _GEN_147 = _T_220 ? _wdata_T_73_1 : _GEN_146; // @[CsrFile.scala 225:16]
  wire  _T_222 = io_waddr == 12'h728; // @[CsrFile.scala 214:22]
  wire  _T_223 = io_wen & _T_222; // @[CsrFile.scala 214:30]
  wire [31:0] _T_224 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_148 = {{28'd0}, reg_74}; // @[CsrFile.scala 224:12]
  wire [31:0] _wdata_T_74 = io_wdata & _T_224 | _GEN_148 & ~_T_224; // @[CsrFile.scala 224:40]
  wire [31:0] _GEN_149 = _T_223 ? _wdata_T_74 : _GEN_148; // @[CsrFile.scala 226:16]
  wire  _T_225 = io_waddr == 12'h72c; // @[CsrFile.scala 215:22]
  wire  _T_226 = io_wen & _T_225; // @[CsrFile.scala 215:30]
  wire [31:0] _T_227 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_150 = {{16'd0}, reg_75}; // @[CsrFile.scala 225:12]
  wire [31:0] _wdata_T_75 = io_wdata & _T_227 | _GEN_150 & ~_T_227; // @[CsrFile.scala 225:40]
  wire [31:0] _GEN_151 = _T_226 ? _wdata_T_75 : _GEN_150; // @[CsrFile.scala 227:16]
  wire  _T_228 = io_waddr == 12'h730; // @[CsrFile.scala 216:22]
  wire  _T_229 = io_wen & _T_228; // @[CsrFile.scala 216:30]
  wire [31:0] _T_230 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_152 = {{16'd0}, reg_76}; // @[CsrFile.scala 226:12]
  wire [31:0] _wdata_T_76 = io_wdata & _T_230 | _GEN_152 & ~_T_230; // @[CsrFile.scala 226:40]
  wire [31:0] _GEN_153 = _T_229 ? _wdata_T_76 : _GEN_152; // @[CsrFile.scala 228:16]
  wire  _T_231 = io_waddr == 12'h734; // @[CsrFile.scala 217:22]
  wire  _T_232 = io_wen & _T_231; // @[CsrFile.scala 217:30]
  wire [31:0] _T_233 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_154 = {{16'd0}, reg_77}; // @[CsrFile.scala 227:12]
  wire [31:0] _wdata_T_77 = io_wdata & _T_233 | _GEN_154 & ~_T_233; // @[CsrFile.scala 227:40]
  wire [31:0] _GEN_155 = _T_232 ? _wdata_T_77 : _GEN_154; // @[CsrFile.scala 229:16]
  wire  _T_234 = io_waddr == 12'h738; // @[CsrFile.scala 218:22]
  wire  _T_235 = io_wen & _T_234; // @[CsrFile.scala 218:30]
  wire [31:0] _T_236 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_156 = {{28'd0}, reg_78}; // @[CsrFile.scala 228:12]
  wire [31:0] _wdata_T_78 = io_wdata & _T_236 | _GEN_156 & ~_T_236; // @[CsrFile.scala 228:40]
  wire [31:0] _wdata_T_78_1 = _GEN_156 & ~_wdata_T_78; // @[CsrFile.scala 229:18] write one to clear
  wire [31:0] _GEN_157 = _T_235 ? _wdata_T_78_1 : _GEN_156; // @[CsrFile.scala 230:16]
  wire  _T_237 = io_waddr == 12'h73c; // @[CsrFile.scala 219:22]
  wire  _T_238 = io_wen & _T_237; // @[CsrFile.scala 219:30]
  wire [31:0] _T_239 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_158 = {{8'd0}, reg_79}; // @[CsrFile.scala 229:12]
  wire [31:0] _wdata_T_79 = io_wdata & _T_239 | _GEN_158 & ~_T_239; // @[CsrFile.scala 229:40]
  wire [31:0] _GEN_159 = _T_238 ? _wdata_T_79 : io_hw_status; // @[CsrFile.scala 231:16 153:14]
  wire  _T_240 = io_waddr == 12'h740; // @[CsrFile.scala 220:22]
  wire  _T_241 = io_wen & _T_240; // @[CsrFile.scala 220:30]
  wire [31:0] _T_242 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_160 = {{16'd0}, reg_80}; // @[CsrFile.scala 230:12]
  wire [31:0] _wdata_T_80 = io_wdata & _T_242 | _GEN_160 & ~_T_242; // @[CsrFile.scala 230:40]
  wire [31:0] _GEN_161 = _T_241 ? _wdata_T_80 : _GEN_160; // @[CsrFile.scala 232:16]
  wire  _T_243 = io_waddr == 12'h744; // @[CsrFile.scala 221:22]
  wire  _T_244 = io_wen & _T_243; // @[CsrFile.scala 221:30]
  wire [31:0] _T_245 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_162 = {{8'd0}, reg_81}; // @[CsrFile.scala 231:12]
  wire [31:0] _wdata_T_81 = io_wdata & _T_245 | _GEN_162 & ~_T_245; // @[CsrFile.scala 231:40]
  wire [31:0] _GEN_163 = _T_244 ? _wdata_T_81 : _GEN_162; // @[CsrFile.scala 233:16]
  wire  _T_246 = io_waddr == 12'h748; // @[CsrFile.scala 222:22]
  wire  _T_247 = io_wen & _T_246; // @[CsrFile.scala 222:30]
  wire [31:0] _T_248 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_164 = {{31'd0}, reg_82}; // @[CsrFile.scala 232:12]
  wire [31:0] _wdata_T_82 = io_wdata & _T_248 | _GEN_164 & ~_T_248; // @[CsrFile.scala 232:40]
  wire [31:0] _GEN_165 = _T_247 ? _wdata_T_82 : _GEN_164; // @[CsrFile.scala 234:16]
  wire  _T_249 = io_waddr == 12'h74c; // @[CsrFile.scala 223:22]
  wire  _T_250 = io_wen & _T_249; // @[CsrFile.scala 223:30]
  wire [31:0] _T_251 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_166 = {{8'd0}, reg_83}; // @[CsrFile.scala 233:12]
  wire [31:0] _wdata_T_83 = io_wdata & _T_251 | _GEN_166 & ~_T_251; // @[CsrFile.scala 233:40]
  wire [31:0] _wdata_T_83_1 = _GEN_166 & ~_wdata_T_83; // @[CsrFile.scala 234:18] write one to clear
  wire [31:0] _GEN_167 = _T_250 ? _wdata_T_83_1 : _GEN_166; // @[CsrFile.scala 235:16]
  wire  _T_252 = io_waddr == 12'h750; // @[CsrFile.scala 224:22]
  wire  _T_253 = io_wen & _T_252; // @[CsrFile.scala 224:30]
  wire [31:0] _T_254 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_168 = {{16'd0}, reg_84}; // @[CsrFile.scala 234:12]
  wire [31:0] _wdata_T_84 = io_wdata & _T_254 | _GEN_168 & ~_T_254; // @[CsrFile.scala 234:40]
  wire [31:0] _GEN_169 = _T_253 ? _wdata_T_84 : _GEN_168; // @[CsrFile.scala 236:16]
  wire  _T_255 = io_waddr == 12'h754; // @[CsrFile.scala 225:22]
  wire  _T_256 = io_wen & _T_255; // @[CsrFile.scala 225:30]
  wire [31:0] _T_257 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_170 = {{31'd0}, reg_85}; // @[CsrFile.scala 235:12]
  wire [31:0] _wdata_T_85 = io_wdata & _T_257 | _GEN_170 & ~_T_257; // @[CsrFile.scala 235:40]
  wire [31:0] _GEN_171 = _T_256 ? _wdata_T_85 : _GEN_170; // @[CsrFile.scala 237:16]
  wire  _T_258 = io_waddr == 12'h758; // @[CsrFile.scala 226:22]
  wire  _T_259 = io_wen & _T_258; // @[CsrFile.scala 226:30]
  wire [31:0] _T_260 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_172 = {{8'd0}, reg_86}; // @[CsrFile.scala 236:12]
  wire [31:0] _wdata_T_86 = io_wdata & _T_260 | _GEN_172 & ~_T_260; // @[CsrFile.scala 236:40]
  wire [31:0] _GEN_173 = _T_259 ? _wdata_T_86 : io_hw_status; // @[CsrFile.scala 238:16 153:14]
  wire  _T_261 = io_waddr == 12'h75c; // @[CsrFile.scala 227:22]
  wire  _T_262 = io_wen & _T_261; // @[CsrFile.scala 227:30]
  wire [31:0] _T_263 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_174 = {{8'd0}, reg_87}; // @[CsrFile.scala 237:12]
  wire [31:0] _wdata_T_87 = io_wdata & _T_263 | _GEN_174 & ~_T_263; // @[CsrFile.scala 237:40]
  wire [31:0] _GEN_175 = _T_262 ? _wdata_T_87 : _GEN_174; // @[CsrFile.scala 239:16]
  wire  _T_264 = io_waddr == 12'h760; // @[CsrFile.scala 228:22]
  wire  _T_265 = io_wen & _T_264; // @[CsrFile.scala 228:30]
  wire [31:0] _T_266 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_176 = {{31'd0}, reg_88}; // @[CsrFile.scala 238:12]
  wire [31:0] _wdata_T_88 = io_wdata & _T_266 | _GEN_176 & ~_T_266; // @[CsrFile.scala 238:40]
  wire [31:0] _wdata_T_88_1 = _GEN_176 & ~_wdata_T_88; // @[CsrFile.scala 239:18] write one to clear
  wire [31:0] _GEN_177 = _T_265 ? _wdata_T_88_1 : _GEN_176; // @[CsrFile.scala 240:16]
  wire  _T_267 = io_waddr == 12'h764; // @[CsrFile.scala 229:22]
  wire  _T_268 = io_wen & _T_267; // @[CsrFile.scala 229:30]
  wire [31:0] _T_269 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_178 = {{8'd0}, reg_89}; // @[CsrFile.scala 239:12]
  wire [31:0] _wdata_T_89 = io_wdata & _T_269 | _GEN_178 & ~_T_269; // @[CsrFile.scala 239:40]
  wire [31:0] _GEN_179 = _T_268 ? _wdata_T_89 : _GEN_178; // @[CsrFile.scala 241:16]
  wire  _T_270 = io_waddr == 12'h768; // @[CsrFile.scala 230:22]
  wire  _T_271 = io_wen & _T_270; // @[CsrFile.scala 230:30]
  wire [31:0] _T_272 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_180 = {{8'd0}, reg_90}; // @[CsrFile.scala 240:12]
  wire [31:0] _wdata_T_90 = io_wdata & _T_272 | _GEN_180 & ~_T_272; // @[CsrFile.scala 240:40]
  wire [31:0] _GEN_181 = _T_271 ? _wdata_T_90 : _GEN_180; // @[CsrFile.scala 242:16]
  wire  _T_273 = io_waddr == 12'h76c; // @[CsrFile.scala 231:22]
  wire  _T_274 = io_wen & _T_273; // @[CsrFile.scala 231:30]
  wire [31:0] _T_275 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_182 = reg_91; // @[CsrFile.scala 241:12]
  wire [31:0] _wdata_T_91 = io_wdata & _T_275 | _GEN_182 & ~_T_275; // @[CsrFile.scala 241:40]
  wire [31:0] _GEN_183 = _T_274 ? _wdata_T_91 : _GEN_182; // @[CsrFile.scala 243:16]
  wire  _T_276 = io_waddr == 12'h770; // @[CsrFile.scala 232:22]
  wire  _T_277 = io_wen & _T_276; // @[CsrFile.scala 232:30]
  wire [31:0] _T_278 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_184 = reg_92; // @[CsrFile.scala 242:12]
  wire [31:0] _wdata_T_92 = io_wdata & _T_278 | _GEN_184 & ~_T_278; // @[CsrFile.scala 242:40]
  wire [31:0] _GEN_185 = _T_277 ? _wdata_T_92 : _GEN_184; // @[CsrFile.scala 244:16]
  wire  _T_279 = io_waddr == 12'h774; // @[CsrFile.scala 233:22]
  wire  _T_280 = io_wen & _T_279; // @[CsrFile.scala 233:30]
  wire [31:0] _T_281 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_186 = {{8'd0}, reg_93}; // @[CsrFile.scala 243:12]
  wire [31:0] _wdata_T_93 = io_wdata & _T_281 | _GEN_186 & ~_T_281; // @[CsrFile.scala 243:40]
  wire [31:0] _wdata_T_93_1 = _GEN_186 & ~_wdata_T_93; // @[CsrFile.scala 244:18] write one to clear
  wire [31:0] _GEN_187 = _T_280 ? _wdata_T_93_1 : io_hw_status; // @[CsrFile.scala 245:16 153:14]
  wire  _T_282 = io_waddr == 12'h778; // @[CsrFile.scala 234:22]
  wire  _T_283 = io_wen & _T_282; // @[CsrFile.scala 234:30]
  wire [31:0] _T_284 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_188 = {{24'd0}, reg_94}; // @[CsrFile.scala 244:12]
  wire [31:0] _wdata_T_94 = io_wdata & _T_284 | _GEN_188 & ~_T_284; // @[CsrFile.scala 244:40]
  wire [31:0] _GEN_189 = _T_283 ? _wdata_T_94 : _GEN_188; // @[CsrFile.scala 246:16]
  wire  _T_285 = io_waddr == 12'h77c; // @[CsrFile.scala 235:22]
  wire  _T_286 = io_wen & _T_285; // @[CsrFile.scala 235:30]
  wire [31:0] _T_287 = {{8{io_wmask[3]}},{8{io_wmask[2]}},{8{io_wmask[1]}},{8{io_wmask[0]}}}; // @[Bitwise.scala 77:12]
  wire [31:0] _GEN_190 = {{24'd0}, reg_95}; // @[CsrFile.scala 245:12]
  wire [31:0] _wdata_T_95 = io_wdata & _T_287 | _GEN_190 & ~_T_287; // @[CsrFile.scala 245:40]
  wire [31:0] _GEN_191 = _T_286 ? _wdata_T_95 : _GEN_190; // @[CsrFile.scala 247:16]
  wire [31:0] _GEN_192 = 12'h300 == io_raddr ? _GEN_0 : 32'h0; // @[CsrFile.scala 200:20 201:14]
  wire [31:0] _GEN_193 = 12'h304 == io_raddr ? _GEN_2 : _GEN_192; // @[CsrFile.scala 200:20 202:14]
  wire [31:0] _GEN_194 = 12'h308 == io_raddr ? _GEN_4 : _GEN_193; // @[CsrFile.scala 200:20 203:14]
  wire [31:0] _GEN_195 = 12'h30c == io_raddr ? _GEN_6 : _GEN_194; // @[CsrFile.scala 200:20 204:14]
  wire [31:0] _GEN_196 = 12'h310 == io_raddr ? _GEN_8 : _GEN_195; // @[CsrFile.scala 200:20 205:14]
  wire [31:0] _GEN_197 = 12'h314 == io_raddr ? _GEN_10 : _GEN_196; // @[CsrFile.scala 200:20 206:14]
  wire [31:0] _GEN_198 = 12'h318 == io_raddr ? _GEN_12 : _GEN_197; // @[CsrFile.scala 200:20 207:14]
  wire [31:0] _GEN_199 = 12'h31c == io_raddr ? _GEN_14 : _GEN_198; // @[CsrFile.scala 200:20 208:14]
  wire [31:0] _GEN_200 = 12'h320 == io_raddr ? _GEN_16 : _GEN_199; // @[CsrFile.scala 200:20 209:14]
  wire [31:0] _GEN_201 = 12'h324 == io_raddr ? _GEN_18 : _GEN_200; // @[CsrFile.scala 200:20 210:14]
  wire [31:0] _GEN_202 = 12'h328 == io_raddr ? _GEN_20 : _GEN_201; // @[CsrFile.scala 200:20 211:14]
  wire [31:0] _GEN_203 = 12'h32c == io_raddr ? _GEN_22 : _GEN_202; // @[CsrFile.scala 200:20 212:14]
  wire [31:0] _GEN_204 = 12'h330 == io_raddr ? _GEN_24 : _GEN_203; // @[CsrFile.scala 200:20 213:14]
  wire [31:0] _GEN_205 = 12'h334 == io_raddr ? _GEN_26 : _GEN_204; // @[CsrFile.scala 200:20 214:14]
  wire [31:0] _GEN_206 = 12'h338 == io_raddr ? _GEN_28 : _GEN_205; // @[CsrFile.scala 200:20 215:14]
  wire [31:0] _GEN_207 = 12'h33c == io_raddr ? _GEN_30 : _GEN_206; // @[CsrFile.scala 200:20 216:14]
  wire [31:0] _GEN_208 = 12'h340 == io_raddr ? _GEN_32 : _GEN_207; // @[CsrFile.scala 200:20 217:14]
  wire [31:0] _GEN_209 = 12'h344 == io_raddr ? _GEN_34 : _GEN_208; // @[CsrFile.scala 200:20 218:14]
  wire [31:0] _GEN_210 = 12'h348 == io_raddr ? _GEN_36 : _GEN_209; // @[CsrFile.scala 200:20 219:14]
  wire [31:0] _GEN_211 = 12'h34c == io_raddr ? _GEN_38 : _GEN_210; // @[CsrFile.scala 200:20 220:14]
  wire [31:0] _GEN_212 = 12'h350 == io_raddr ? _GEN_40 : _GEN_211; // @[CsrFile.scala 200:20 221:14]
  wire [31:0] _GEN_213 = 12'h354 == io_raddr ? _GEN_42 : _GEN_212; // @[CsrFile.scala 200:20 222:14]
  wire [31:0] _GEN_214 = 12'h358 == io_raddr ? _GEN_44 : _GEN_213; // @[CsrFile.scala 200:20 223:14]
  wire [31:0] _GEN_215 = 12'h35c == io_raddr ? _GEN_46 : _GEN_214; // @[CsrFile.scala 200:20 224:14]
  wire [31:0] _GEN_216 = 12'h360 == io_raddr ? _GEN_48 : _GEN_215; // @[CsrFile.scala 200:20 225:14]
  wire [31:0] _GEN_217 = 12'h364 == io_raddr ? _GEN_50 : _GEN_216; // @[CsrFile.scala 200:20 226:14]
  wire [31:0] _GEN_218 = 12'h368 == io_raddr ? _GEN_52 : _GEN_217; // @[CsrFile.scala 200:20 227:14]
  wire [31:0] _GEN_219 = 12'h36c == io_raddr ? _GEN_54 : _GEN_218; // @[CsrFile.scala 200:20 228:14]
  wire [31:0] _GEN_220 = 12'h370 == io_raddr ? _GEN_56 : _GEN_219; // @[CsrFile.scala 200:20 229:14]
  wire [31:0] _GEN_221 = 12'h374 == io_raddr ? _GEN_58 : _GEN_220; // @[CsrFile.scala 200:20 230:14]
  wire [31:0] _GEN_222 = 12'h378 == io_raddr ? _GEN_60 : _GEN_221; // @[CsrFile.scala 200:20 231:14]
  wire [31:0] _GEN_223 = 12'h37c == io_raddr ? _GEN_62 : _GEN_222; // @[CsrFile.scala 200:20 232:14]
  wire [31:0] _GEN_224 = 12'h380 == io_raddr ? _GEN_64 : _GEN_223; // @[CsrFile.scala 200:20 233:14]
  wire [31:0] _GEN_225 = 12'h384 == io_raddr ? _GEN_66 : _GEN_224; // @[CsrFile.scala 200:20 234:14]
  wire [31:0] _GEN_226 = 12'h388 == io_raddr ? _GEN_68 : _GEN_225; // @[CsrFile.scala 200:20 235:14]
  wire [31:0] _GEN_227 = 12'h38c == io_raddr ? _GEN_70 : _GEN_226; // @[CsrFile.scala 200:20 236:14]
  wire [31:0] _GEN_228 = 12'h390 == io_raddr ? _GEN_72 : _GEN_227; // @[CsrFile.scala 200:20 237:14]
  wire [31:0] _GEN_229 = 12'h394 == io_raddr ? _GEN_74 : _GEN_228; // @[CsrFile.scala 200:20 238:14]
  wire [31:0] _GEN_230 = 12'h398 == io_raddr ? _GEN_76 : _GEN_229; // @[CsrFile.scala 200:20 239:14]
  wire [31:0] _GEN_231 = 12'h39c == io_raddr ? _GEN_78 : _GEN_230; // @[CsrFile.scala 200:20 240:14]
  wire [31:0] _GEN_232 = 12'h3a0 == io_raddr ? _GEN_80 : _GEN_231; // @[CsrFile.scala 200:20 241:14]
  wire [31:0] _GEN_233 = 12'h3a4 == io_raddr ? _GEN_82 : _GEN_232; // @[CsrFile.scala 200:20 242:14]
  wire [31:0] _GEN_234 = 12'h3a8 == io_raddr ? _GEN_84 : _GEN_233; // @[CsrFile.scala 200:20 243:14]
  wire [31:0] _GEN_235 = 12'h3ac == io_raddr ? _GEN_86 : _GEN_234; // @[CsrFile.scala 200:20 244:14]
  wire [31:0] _GEN_236 = 12'h3b0 == io_raddr ? _GEN_88 : _GEN_235; // @[CsrFile.scala 200:20 245:14]
  wire [31:0] _GEN_237 = 12'h3b4 == io_raddr ? _GEN_90 : _GEN_236; // @[CsrFile.scala 200:20 246:14]
  wire [31:0] _GEN_238 = 12'h3b8 == io_raddr ? _GEN_92 : _GEN_237; // @[CsrFile.scala 200:20 247:14]
  wire [31:0] _GEN_239 = 12'h3bc == io_raddr ? _GEN_94 : _GEN_238; // @[CsrFile.scala 200:20 248:14]
  wire [31:0] _GEN_240 = 12'h3c0 == io_raddr ? _GEN_96 : _GEN_239; // @[CsrFile.scala 200:20 249:14]
  wire [31:0] _GEN_241 = 12'h3c4 == io_raddr ? _GEN_98 : _GEN_240; // @[CsrFile.scala 200:20 250:14]
  wire [31:0] _GEN_242 = 12'h3c8 == io_raddr ? _GEN_100 : _GEN_241; // @[CsrFile.scala 200:20 251:14]
  wire [31:0] _GEN_243 = 12'h3cc == io_raddr ? _GEN_102 : _GEN_242; // @[CsrFile.scala 200:20 252:14]
  wire [31:0] _GEN_244 = 12'h3d0 == io_raddr ? _GEN_104 : _GEN_243; // @[CsrFile.scala 200:20 253:14]
  wire [31:0] _GEN_245 = 12'h3d4 == io_raddr ? _GEN_106 : _GEN_244; // @[CsrFile.scala 200:20 254:14]
  wire [31:0] _GEN_246 = 12'h3d8 == io_raddr ? _GEN_108 : _GEN_245; // @[CsrFile.scala 200:20 255:14]
  wire [31:0] _GEN_247 = 12'h3dc == io_raddr ? _GEN_110 : _GEN_246; // @[CsrFile.scala 200:20 256:14]
  wire [31:0] _GEN_248 = 12'h3e0 == io_raddr ? _GEN_112 : _GEN_247; // @[CsrFile.scala 200:20 257:14]
  wire [31:0] _GEN_249 = 12'h3e4 == io_raddr ? _GEN_114 : _GEN_248; // @[CsrFile.scala 200:20 258:14]
  wire [31:0] _GEN_250 = 12'h3e8 == io_raddr ? _GEN_116 : _GEN_249; // @[CsrFile.scala 200:20 259:14]
  wire [31:0] _GEN_251 = 12'h3ec == io_raddr ? _GEN_118 : _GEN_250; // @[CsrFile.scala 200:20 260:14]
  wire [31:0] _GEN_252 = 12'h3f0 == io_raddr ? _GEN_120 : _GEN_251; // @[CsrFile.scala 200:20 261:14]
  wire [31:0] _GEN_253 = 12'h3f4 == io_raddr ? _GEN_122 : _GEN_252; // @[CsrFile.scala 200:20 262:14]
  wire [31:0] _GEN_254 = 12'h3f8 == io_raddr ? _GEN_124 : _GEN_253; // @[CsrFile.scala 200:20 263:14]
  wire [31:0] _GEN_255 = 12'h3fc == io_raddr ? _GEN_126 : _GEN_254; // @[CsrFile.scala 200:20 264:14]
  wire [31:0] _GEN_256 = 12'h700 == io_raddr ? _GEN_128 : _GEN_255; // @[CsrFile.scala 200:20 265:14]
  wire [31:0] _GEN_257 = 12'h704 == io_raddr ? _GEN_130 : _GEN_256; // @[CsrFile.scala 200:20 266:14]
  wire [31:0] _GEN_258 = 12'h708 == io_raddr ? _GEN_132 : _GEN_257; // @[CsrFile.scala 200:20 267:14]
  wire [31:0] _GEN_259 = 12'h70c == io_raddr ? _GEN_134 : _GEN_258; // @[CsrFile.scala 200:20 268:14]
  wire [31:0] _GEN_260 = 12'h710 == io_raddr ? _GEN_136 : _GEN_259; // @[CsrFile.scala 200:20 269:14]
  wire [31:0] _GEN_261 = 12'h714 == io_raddr ? _GEN_138 : _GEN_260; // @[CsrFile.scala 200:20 270:14]
  wire [31:0] _GEN_262 = 12'h718 == io_raddr ? _GEN_140 : _GEN_261; // @[CsrFile.scala 200:20 271:14]
  wire [31:0] _GEN_263 = 12'h71c == io_raddr ? _GEN_142 : _GEN_262; // @[CsrFile.scala 200:20 272:14]
  wire [31:0] _GEN_264 = 12'h720 == io_raddr ? _GEN_144 : _GEN_263; // @[CsrFile.scala 200:20 273:14]
  wire [31:0] _GEN_265 = 12'h724 == io_raddr ? _GEN_146 : _GEN_264; // @[CsrFile.scala 200:20 274:14]
  wire [31:0] _GEN_266 = 12'h728 == io_raddr ? _GEN_148 : _GEN_265; // @[CsrFile.scala 200:20 275:14]
  wire [31:0] _GEN_267 = 12'h72c == io_raddr ? _GEN_150 : _GEN_266; // @[CsrFile.scala 200:20 276:14]
  wire [31:0] _GEN_268 = 12'h730 == io_raddr ? _GEN_152 : _GEN_267; // @[CsrFile.scala 200:20 277:14]
  wire [31:0] _GEN_269 = 12'h734 == io_raddr ? _GEN_154 : _GEN_268; // @[CsrFile.scala 200:20 278:14]
  wire [31:0] _GEN_270 = 12'h738 == io_raddr ? _GEN_156 : _GEN_269; // @[CsrFile.scala 200:20 279:14]
  wire [31:0] _GEN_271 = 12'h73c == io_raddr ? _GEN_158 : _GEN_270; // @[CsrFile.scala 200:20 280:14]
  wire [31:0] _GEN_272 = 12'h740 == io_raddr ? _GEN_160 : _GEN_271; // @[CsrFile.scala 200:20 281:14]
  wire [31:0] _GEN_273 = 12'h744 == io_raddr ? _GEN_162 : _GEN_272; // @[CsrFile.scala 200:20 282:14]
  wire [31:0] _GEN_274 = 12'h748 == io_raddr ? _GEN_164 : _GEN_273; // @[CsrFile.scala 200:20 283:14]
  wire [31:0] _GEN_275 = 12'h74c == io_raddr ? _GEN_166 : _GEN_274; // @[CsrFile.scala 200:20 284:14]
  wire [31:0] _GEN_276 = 12'h750 == io_raddr ? _GEN_168 : _GEN_275; // @[CsrFile.scala 200:20 285:14]
  wire [31:0] _GEN_277 = 12'h754 == io_raddr ? _GEN_170 : _GEN_276; // @[CsrFile.scala 200:20 286:14]
  wire [31:0] _GEN_278 = 12'h758 == io_raddr ? _GEN_172 : _GEN_277; // @[CsrFile.scala 200:20 287:14]
  wire [31:0] _GEN_279 = 12'h75c == io_raddr ? _GEN_174 : _GEN_278; // @[CsrFile.scala 200:20 288:14]
  wire [31:0] _GEN_280 = 12'h760 == io_raddr ? _GEN_176 : _GEN_279; // @[CsrFile.scala 200:20 289:14]
  wire [31:0] _GEN_281 = 12'h764 == io_raddr ? _GEN_178 : _GEN_280; // @[CsrFile.scala 200:20 290:14]
  wire [31:0] _GEN_282 = 12'h768 == io_raddr ? _GEN_180 : _GEN_281; // @[CsrFile.scala 200:20 291:14]
  wire [31:0] _GEN_283 = 12'h76c == io_raddr ? _GEN_182 : _GEN_282; // @[CsrFile.scala 200:20 292:14]
  wire [31:0] _GEN_284 = 12'h770 == io_raddr ? _GEN_184 : _GEN_283; // @[CsrFile.scala 200:20 293:14]
  wire [31:0] _GEN_285 = 12'h774 == io_raddr ? _GEN_186 : _GEN_284; // @[CsrFile.scala 200:20 294:14]
  wire [31:0] _GEN_286 = 12'h778 == io_raddr ? _GEN_188 : _GEN_285; // @[CsrFile.scala 200:20 295:14]
  wire [31:0] _GEN_287 = 12'h77c == io_raddr ? _GEN_190 : _GEN_286; // @[CsrFile.scala 200:20 296:14]
  wire  _rerr_T_0 = 12'h300 == io_raddr | 12'h304 == io_raddr | 12'h308 == io_raddr | 12'h30c == io_raddr | 12'h310 == io_raddr | 12'h314 == io_raddr | 12'h318 == io_raddr | 12'h31c == io_raddr; // @[CsrFile.scala 230:33]
  wire  _rerr_T_1 = 12'h320 == io_raddr | 12'h324 == io_raddr | 12'h328 == io_raddr | 12'h32c == io_raddr | 12'h330 == io_raddr | 12'h334 == io_raddr | 12'h338 == io_raddr | 12'h33c == io_raddr; // @[CsrFile.scala 230:33]
  wire  _rerr_T_2 = 12'h340 == io_raddr | 12'h344 == io_raddr | 12'h348 == io_raddr | 12'h34c == io_raddr | 12'h350 == io_raddr | 12'h354 == io_raddr | 12'h358 == io_raddr | 12'h35c == io_raddr; // @[CsrFile.scala 230:33]
  wire  _rerr_T_3 = 12'h360 == io_raddr | 12'h364 == io_raddr | 12'h368 == io_raddr | 12'h36c == io_raddr | 12'h370 == io_raddr | 12'h374 == io_raddr | 12'h378 == io_raddr | 12'h37c == io_raddr; // @[CsrFile.scala 230:33]
  wire  _rerr_T_4 = 12'h380 == io_raddr | 12'h384 == io_raddr | 12'h388 == io_raddr | 12'h38c == io_raddr | 12'h390 == io_raddr | 12'h394 == io_raddr | 12'h398 == io_raddr | 12'h39c == io_raddr; // @[CsrFile.scala 230:33]
  wire  _rerr_T_5 = 12'h3a0 == io_raddr | 12'h3a4 == io_raddr | 12'h3a8 == io_raddr | 12'h3ac == io_raddr | 12'h3b0 == io_raddr | 12'h3b4 == io_raddr | 12'h3b8 == io_raddr | 12'h3bc == io_raddr; // @[CsrFile.scala 230:33]
  wire  _rerr_T_6 = 12'h3c0 == io_raddr | 12'h3c4 == io_raddr | 12'h3c8 == io_raddr | 12'h3cc == io_raddr | 12'h3d0 == io_raddr | 12'h3d4 == io_raddr | 12'h3d8 == io_raddr | 12'h3dc == io_raddr; // @[CsrFile.scala 230:33]
  wire  _rerr_T_7 = 12'h3e0 == io_raddr | 12'h3e4 == io_raddr | 12'h3e8 == io_raddr | 12'h3ec == io_raddr | 12'h3f0 == io_raddr | 12'h3f4 == io_raddr | 12'h3f8 == io_raddr | 12'h3fc == io_raddr; // @[CsrFile.scala 230:33]
  wire  _rerr_T_8 = 12'h700 == io_raddr | 12'h704 == io_raddr | 12'h708 == io_raddr | 12'h70c == io_raddr | 12'h710 == io_raddr | 12'h714 == io_raddr | 12'h718 == io_raddr | 12'h71c == io_raddr; // @[CsrFile.scala 230:33]
  wire  _rerr_T_9 = 12'h720 == io_raddr | 12'h724 == io_raddr | 12'h728 == io_raddr | 12'h72c == io_raddr | 12'h730 == io_raddr | 12'h734 == io_raddr | 12'h738 == io_raddr | 12'h73c == io_raddr; // @[CsrFile.scala 230:33]
  wire  _rerr_T_10 = 12'h740 == io_raddr | 12'h744 == io_raddr | 12'h748 == io_raddr | 12'h74c == io_raddr | 12'h750 == io_raddr | 12'h754 == io_raddr | 12'h758 == io_raddr | 12'h75c == io_raddr; // @[CsrFile.scala 230:33]
  wire  _rerr_T_11 = 12'h760 == io_raddr | 12'h764 == io_raddr | 12'h768 == io_raddr | 12'h76c == io_raddr | 12'h770 == io_raddr | 12'h774 == io_raddr | 12'h778 == io_raddr | 12'h77c == io_raddr; // @[CsrFile.scala 230:33]
  wire  _rerr_T_hit = _rerr_T_0 | _rerr_T_1 | _rerr_T_2 | _rerr_T_3 | _rerr_T_4 | _rerr_T_5 | _rerr_T_6 | _rerr_T_7 | _rerr_T_8 | _rerr_T_9 | _rerr_T_10 | _rerr_T_11; // @[CsrFile.scala 230:33]
  wire  _wunmapped = io_wen & ~(_T_0 | _T_36 | _T_72 | _T_108 | _T_144 | _T_180 | _T_216 | _T_252 | io_waddr[11]); // @[CsrFile.scala 240:18]
  assign io_rdata = io_ren ? _GEN_287 : 32'h0; // @[CsrFile.scala 228:17]
  assign io_rerr = io_ren & ~_rerr_T_hit; // @[CsrFile.scala 230:15]
  assign io_ctrl_0 = _GEN_0; // @[CsrFile.scala 250:13]
  assign io_ctrl_1 = _GEN_2; // @[CsrFile.scala 251:13]
  assign io_irq = |(_GEN_6 & _GEN_8); // @[CsrFile.scala 252:24]
  always @(posedge clock) begin
    if (reset) begin // @[CsrFile.scala 40:20]
      reg_0 <= 8'hff; // @[CsrFile.scala 40:20]
    end else begin
      reg_0 <= _GEN_1[7:0];
    end
    if (reset) begin // @[CsrFile.scala 41:21]
      reg_1 <= 16'h0; // @[CsrFile.scala 41:21]
    end else begin
      reg_1 <= _GEN_3[15:0];
    end
    if (reset) begin // @[CsrFile.scala 42:22]
      reg_2 <= 16'h0; // @[CsrFile.scala 42:22]
    end else begin
      reg_2 <= _GEN_5[15:0];
    end
    if (reset) begin // @[CsrFile.scala 43:23]
      reg_3 <= 8'h0; // @[CsrFile.scala 43:23]
    end else begin
      reg_3 <= _GEN_7[7:0];
    end
    if (reset) begin // @[CsrFile.scala 44:24]
      reg_4 <= 1'h0; // @[CsrFile.scala 44:24]
    end else begin
      reg_4 <= _GEN_9[0:0];
    end
    if (reset) begin // @[CsrFile.scala 45:25]
      reg_5 <= 8'h0; // @[CsrFile.scala 45:25]
    end else begin
      reg_5 <= _GEN_11[7:0];
    end
    if (reset) begin // @[CsrFile.scala 46:26]
      reg_6 <= 8'h0; // @[CsrFile.scala 46:26]
    end else begin
      reg_6 <= _GEN_13[7:0];
    end
    if (reset) begin // @[CsrFile.scala 47:20]
      reg_7 <= 1'h0; // @[CsrFile.scala 47:20]
    end else begin
      reg_7 <= _GEN_15[0:0];
    end
    if (reset) begin // @[CsrFile.scala 48:21]
      reg_8 <= 1'h0; // @[CsrFile.scala 48:21]
    end else begin
      reg_8 <= _GEN_17[0:0];
    end
    if (reset) begin // @[CsrFile.scala 49:22]
      reg_9 <= 16'hffff; // @[CsrFile.scala 49:22]
    end else begin
      reg_9 <= _GEN_19[15:0];
    end
    if (reset) begin // @[CsrFile.scala 50:23]
      reg_10 <= 1'h0; // @[CsrFile.scala 50:23]
    end else begin
      reg_10 <= _GEN_21[0:0];
    end
    if (reset) begin // @[CsrFile.scala 51:24]
      reg_11 <= 1'h0; // @[CsrFile.scala 51:24]
    end else begin
      reg_11 <= _GEN_23[0:0];
    end
    if (reset) begin // @[CsrFile.scala 52:25]
      reg_12 <= 8'h0; // @[CsrFile.scala 52:25]
    end else begin
      reg_12 <= _GEN_25[7:0];
    end
    if (reset) begin // @[CsrFile.scala 53:26]
      reg_13 <= 1'h0; // @[CsrFile.scala 53:26]
    end else begin
      reg_13 <= _GEN_27[0:0];
    end
    if (reset) begin // @[CsrFile.scala 54:20]
      reg_14 <= 8'h0; // @[CsrFile.scala 54:20]
    end else begin
      reg_14 <= _GEN_29[7:0];
    end
    if (reset) begin // @[CsrFile.scala 55:21]
      reg_15 <= 32'h0; // @[CsrFile.scala 55:21]
    end else begin
      reg_15 <= _GEN_31;
    end
    if (reset) begin // @[CsrFile.scala 56:22]
      reg_16 <= 32'h0; // @[CsrFile.scala 56:22]
    end else begin
      reg_16 <= _GEN_33;
    end
    if (reset) begin // @[CsrFile.scala 57:23]
      reg_17 <= 1'h0; // @[CsrFile.scala 57:23]
    end else begin
      reg_17 <= _GEN_35[0:0];
    end
    if (reset) begin // @[CsrFile.scala 58:24]
      reg_18 <= 24'hffffff; // @[CsrFile.scala 58:24]
    end else begin
      reg_18 <= _GEN_37[23:0];
    end
    if (reset) begin // @[CsrFile.scala 59:25]
      reg_19 <= 1'h0; // @[CsrFile.scala 59:25]
    end else begin
      reg_19 <= _GEN_39[0:0];
    end
    if (reset) begin // @[CsrFile.scala 60:26]
      reg_20 <= 4'h0; // @[CsrFile.scala 60:26]
    end else begin
      reg_20 <= _GEN_41[3:0];
    end
    if (reset) begin // @[CsrFile.scala 61:20]
      reg_21 <= 8'h0; // @[CsrFile.scala 61:20]
    end else begin
      reg_21 <= _GEN_43[7:0];
    end
    if (reset) begin // @[CsrFile.scala 62:21]
      reg_22 <= 32'h0; // @[CsrFile.scala 62:21]
    end else begin
      reg_22 <= _GEN_45;
    end
    if (reset) begin // @[CsrFile.scala 63:22]
      reg_23 <= 4'h0; // @[CsrFile.scala 63:22]
    end else begin
      reg_23 <= _GEN_47[3:0];
    end
    if (reset) begin // @[CsrFile.scala 64:23]
      reg_24 <= 4'h0; // @[CsrFile.scala 64:23]
    end else begin
      reg_24 <= _GEN_49[3:0];
    end
    if (reset) begin // @[CsrFile.scala 65:24]
      reg_25 <= 32'h0; // @[CsrFile.scala 65:24]
    end else begin
      reg_25 <= _GEN_51;
    end
    if (reset) begin // @[CsrFile.scala 66:25]
      reg_26 <= 16'h0; // @[CsrFile.scala 66:25]
    end else begin
      reg_26 <= _GEN_53[15:0];
    end
    if (reset) begin // @[CsrFile.scala 67:26]
      reg_27 <= 1'h1; // @[CsrFile.scala 67:26]
    end else begin
      reg_27 <= _GEN_55[0:0];
    end
    if (reset) begin // @[CsrFile.scala 68:20]
      reg_28 <= 24'h0; // @[CsrFile.scala 68:20]
    end else begin
      reg_28 <= _GEN_57[23:0];
    end
    if (reset) begin // @[CsrFile.scala 69:21]
      reg_29 <= 16'h0; // @[CsrFile.scala 69:21]
    end else begin
      reg_29 <= _GEN_59[15:0];
    end
    if (reset) begin // @[CsrFile.scala 70:22]
      reg_30 <= 4'h0; // @[CsrFile.scala 70:22]
    end else begin
      reg_30 <= _GEN_61[3:0];
    end
    if (reset) begin // @[CsrFile.scala 71:23]
      reg_31 <= 32'h0; // @[CsrFile.scala 71:23]
    end else begin
      reg_31 <= _GEN_63;
    end
    if (reset) begin // @[CsrFile.scala 72:24]
      reg_32 <= 1'h0; // @[CsrFile.scala 72:24]
    end else begin
      reg_32 <= _GEN_65[0:0];
    end
    if (reset) begin // @[CsrFile.scala 73:25]
      reg_33 <= 1'h0; // @[CsrFile.scala 73:25]
    end else begin
      reg_33 <= _GEN_67[0:0];
    end
    if (reset) begin // @[CsrFile.scala 74:26]
      reg_34 <= 4'h0; // @[CsrFile.scala 74:26]
    end else begin
      reg_34 <= _GEN_69[3:0];
    end
    if (reset) begin // @[CsrFile.scala 75:20]
      reg_35 <= 8'h0; // @[CsrFile.scala 75:20]
    end else begin
      reg_35 <= _GEN_71[7:0];
    end
    if (reset) begin // @[CsrFile.scala 76:21]
      reg_36 <= 8'hff; // @[CsrFile.scala 76:21]
    end else begin
      reg_36 <= _GEN_73[7:0];
    end
    if (reset) begin // @[CsrFile.scala 77:22]
      reg_37 <= 8'h0; // @[CsrFile.scala 77:22]
    end else begin
      reg_37 <= _GEN_75[7:0];
    end
    if (reset) begin // @[CsrFile.scala 78:23]
      reg_38 <= 32'h0; // @[CsrFile.scala 78:23]
    end else begin
      reg_38 <= _GEN_77;
    end
    if (reset) begin // @[CsrFile.scala 79:24]
      reg_39 <= 8'h0; // @[CsrFile.scala 79:24]
    end else begin
      reg_39 <= _GEN_79[7:0];
    end
    if (reset) begin // @[CsrFile.scala 80:25]
      reg_40 <= 1'h0; // @[CsrFile.scala 80:25]
    end else begin
      reg_40 <= _GEN_81[0:0];
    end
    if (reset) begin // @[CsrFile.scala 81:26]
      reg_41 <= 16'h0; // @[CsrFile.scala 81:26]
    end else begin
      reg_41 <= _GEN_83[15:0];
    end
    if (reset) begin // @[CsrFile.scala 82:20]
      reg_42 <= 1'h0; // @[CsrFile.scala 82:20]
    end else begin
      reg_42 <= _GEN_85[0:0];
    end
    if (reset) begin // @[CsrFile.scala 83:21]
      reg_43 <= 1'h0; // @[CsrFile.scala 83:21]
    end else begin
      reg_43 <= _GEN_87[0:0];
    end
    if (reset) begin // @[CsrFile.scala 84:22]
      reg_44 <= 8'h0; // @[CsrFile.scala 84:22]
    end else begin
      reg_44 <= _GEN_89[7:0];
    end
    if (reset) begin // @[CsrFile.scala 85:23]
      reg_45 <= 8'hff; // @[CsrFile.scala 85:23]
    end else begin
      reg_45 <= _GEN_91[7:0];
    end
    if (reset) begin // @[CsrFile.scala 86:24]
      reg_46 <= 16'h0; // @[CsrFile.scala 86:24]
    end else begin
      reg_46 <= _GEN_93[15:0];
    end
    if (reset) begin // @[CsrFile.scala 87:25]
      reg_47 <= 32'h0; // @[CsrFile.scala 87:25]
    end else begin
      reg_47 <= _GEN_95;
    end
    if (reset) begin // @[CsrFile.scala 88:26]
      reg_48 <= 32'h0; // @[CsrFile.scala 88:26]
    end else begin
      reg_48 <= _GEN_97;
    end
    if (reset) begin // @[CsrFile.scala 89:20]
      reg_49 <= 24'h0; // @[CsrFile.scala 89:20]
    end else begin
      reg_49 <= _GEN_99[23:0];
    end
    if (reset) begin // @[CsrFile.scala 90:21]
      reg_50 <= 32'h0; // @[CsrFile.scala 90:21]
    end else begin
      reg_50 <= _GEN_101;
    end
    if (reset) begin // @[CsrFile.scala 91:22]
      reg_51 <= 24'h0; // @[CsrFile.scala 91:22]
    end else begin
      reg_51 <= _GEN_103[23:0];
    end
    if (reset) begin // @[CsrFile.scala 92:23]
      reg_52 <= 32'h0; // @[CsrFile.scala 92:23]
    end else begin
      reg_52 <= _GEN_105;
    end
    if (reset) begin // @[CsrFile.scala 93:24]
      reg_53 <= 32'h0; // @[CsrFile.scala 93:24]
    end else begin
      reg_53 <= _GEN_107;
    end
    if (reset) begin // @[CsrFile.scala 94:25]
      reg_54 <= 24'hffffff; // @[CsrFile.scala 94:25]
    end else begin
      reg_54 <= _GEN_109[23:0];
    end
    if (reset) begin // @[CsrFile.scala 95:26]
      reg_55 <= 32'h0; // @[CsrFile.scala 95:26]
    end else begin
      reg_55 <= _GEN_111;
    end
    if (reset) begin // @[CsrFile.scala 96:20]
      reg_56 <= 32'h0; // @[CsrFile.scala 96:20]
    end else begin
      reg_56 <= _GEN_113;
    end
    if (reset) begin // @[CsrFile.scala 97:21]
      reg_57 <= 8'h0; // @[CsrFile.scala 97:21]
    end else begin
      reg_57 <= _GEN_115[7:0];
    end
    if (reset) begin // @[CsrFile.scala 98:22]
      reg_58 <= 24'h0; // @[CsrFile.scala 98:22]
    end else begin
      reg_58 <= _GEN_117[23:0];
    end
    if (reset) begin // @[CsrFile.scala 99:23]
      reg_59 <= 32'h0; // @[CsrFile.scala 99:23]
    end else begin
      reg_59 <= _GEN_119;
    end
    if (reset) begin // @[CsrFile.scala 100:24]
      reg_60 <= 1'h0; // @[CsrFile.scala 100:24]
    end else begin
      reg_60 <= _GEN_121[0:0];
    end
    if (reset) begin // @[CsrFile.scala 101:25]
      reg_61 <= 16'h0; // @[CsrFile.scala 101:25]
    end else begin
      reg_61 <= _GEN_123[15:0];
    end
    if (reset) begin // @[CsrFile.scala 102:26]
      reg_62 <= 8'h0; // @[CsrFile.scala 102:26]
    end else begin
      reg_62 <= _GEN_125[7:0];
    end
    if (reset) begin // @[CsrFile.scala 103:20]
      reg_63 <= 4'hf; // @[CsrFile.scala 103:20]
    end else begin
      reg_63 <= _GEN_127[3:0];
    end
    if (reset) begin // @[CsrFile.scala 104:21]
      reg_64 <= 8'h0; // @[CsrFile.scala 104:21]
    end else begin
      reg_64 <= _GEN_129[7:0];
    end
    if (reset) begin // @[CsrFile.scala 105:22]
      reg_65 <= 4'h0; // @[CsrFile.scala 105:22]
    end else begin
      reg_65 <= _GEN_131[3:0];
    end
    if (reset) begin // @[CsrFile.scala 106:23]
      reg_66 <= 32'h0; // @[CsrFile.scala 106:23]
    end else begin
      reg_66 <= _GEN_133;
    end
    if (reset) begin // @[CsrFile.scala 107:24]
      reg_67 <= 1'h0; // @[CsrFile.scala 107:24]
    end else begin
      reg_67 <= _GEN_135[0:0];
    end
    if (reset) begin // @[CsrFile.scala 108:25]
      reg_68 <= 4'h0; // @[CsrFile.scala 108:25]
    end else begin
      reg_68 <= _GEN_137[3:0];
    end
    if (reset) begin // @[CsrFile.scala 109:26]
      reg_69 <= 16'h0; // @[CsrFile.scala 109:26]
    end else begin
      reg_69 <= _GEN_139[15:0];
    end
    if (reset) begin // @[CsrFile.scala 110:20]
      reg_70 <= 32'h0; // @[CsrFile.scala 110:20]
    end else begin
      reg_70 <= _GEN_141;
    end
    if (reset) begin // @[CsrFile.scala 111:21]
      reg_71 <= 24'h0; // @[CsrFile.scala 111:21]
    end else begin
      reg_71 <= _GEN_143[23:0];
    end
    if (reset) begin // @[CsrFile.scala 112:22]
      reg_72 <= 16'hffff; // @[CsrFile.scala 112:22]
    end else begin
      reg_72 <= _GEN_145[15:0];
    end
    if (reset) begin // @[CsrFile.scala 113:23]
      reg_73 <= 8'h0; // @[CsrFile.scala 113:23]
    end else begin
      reg_73 <= _GEN_147[7:0];
    end
    if (reset) begin // @[CsrFile.scala 114:24]
      reg_74 <= 4'h0; // @[CsrFile.scala 114:24]
    end else begin
      reg_74 <= _GEN_149[3:0];
    end
    if (reset) begin // @[CsrFile.scala 115:25]
      reg_75 <= 16'h0; // @[CsrFile.scala 115:25]
    end else begin
      reg_75 <= _GEN_151[15:0];
    end
    if (reset) begin // @[CsrFile.scala 116:26]
      reg_76 <= 16'h0; // @[CsrFile.scala 116:26]
    end else begin
      reg_76 <= _GEN_153[15:0];
    end
    if (reset) begin // @[CsrFile.scala 117:20]
      reg_77 <= 16'h0; // @[CsrFile.scala 117:20]
    end else begin
      reg_77 <= _GEN_155[15:0];
    end
    if (reset) begin // @[CsrFile.scala 118:21]
      reg_78 <= 4'h0; // @[CsrFile.scala 118:21]
    end else begin
      reg_78 <= _GEN_157[3:0];
    end
    if (reset) begin // @[CsrFile.scala 119:22]
      reg_79 <= 24'h0; // @[CsrFile.scala 119:22]
    end else begin
      reg_79 <= _GEN_159[23:0];
    end
    if (reset) begin // @[CsrFile.scala 120:23]
      reg_80 <= 16'h0; // @[CsrFile.scala 120:23]
    end else begin
      reg_80 <= _GEN_161[15:0];
    end
    if (reset) begin // @[CsrFile.scala 121:24]
      reg_81 <= 24'hffffff; // @[CsrFile.scala 121:24]
    end else begin
      reg_81 <= _GEN_163[23:0];
    end
    if (reset) begin // @[CsrFile.scala 122:25]
      reg_82 <= 1'h0; // @[CsrFile.scala 122:25]
    end else begin
      reg_82 <= _GEN_165[0:0];
    end
    if (reset) begin // @[CsrFile.scala 123:26]
      reg_83 <= 24'h0; // @[CsrFile.scala 123:26]
    end else begin
      reg_83 <= _GEN_167[23:0];
    end
    if (reset) begin // @[CsrFile.scala 124:20]
      reg_84 <= 16'h0; // @[CsrFile.scala 124:20]
    end else begin
      reg_84 <= _GEN_169[15:0];
    end
    if (reset) begin // @[CsrFile.scala 125:21]
      reg_85 <= 1'h0; // @[CsrFile.scala 125:21]
    end else begin
      reg_85 <= _GEN_171[0:0];
    end
    if (reset) begin // @[CsrFile.scala 126:22]
      reg_86 <= 24'h0; // @[CsrFile.scala 126:22]
    end else begin
      reg_86 <= _GEN_173[23:0];
    end
    if (reset) begin // @[CsrFile.scala 127:23]
      reg_87 <= 24'h0; // @[CsrFile.scala 127:23]
    end else begin
      reg_87 <= _GEN_175[23:0];
    end
    if (reset) begin // @[CsrFile.scala 128:24]
      reg_88 <= 1'h0; // @[CsrFile.scala 128:24]
    end else begin
      reg_88 <= _GEN_177[0:0];
    end
    if (reset) begin // @[CsrFile.scala 129:25]
      reg_89 <= 24'h0; // @[CsrFile.scala 129:25]
    end else begin
      reg_89 <= _GEN_179[23:0];
    end
    if (reset) begin // @[CsrFile.scala 130:26]
      reg_90 <= 24'hffffff; // @[CsrFile.scala 130:26]
    end else begin
      reg_90 <= _GEN_181[23:0];
    end
    if (reset) begin // @[CsrFile.scala 131:20]
      reg_91 <= 32'h0; // @[CsrFile.scala 131:20]
    end else begin
      reg_91 <= _GEN_183;
    end
    if (reset) begin // @[CsrFile.scala 132:21]
      reg_92 <= 32'h0; // @[CsrFile.scala 132:21]
    end else begin
      reg_92 <= _GEN_185;
    end
    if (reset) begin // @[CsrFile.scala 133:22]
      reg_93 <= 24'h0; // @[CsrFile.scala 133:22]
    end else begin
      reg_93 <= _GEN_187[23:0];
    end
    if (reset) begin // @[CsrFile.scala 134:23]
      reg_94 <= 8'h0; // @[CsrFile.scala 134:23]
    end else begin
      reg_94 <= _GEN_189[7:0];
    end
    if (reset) begin // @[CsrFile.scala 135:24]
      reg_95 <= 8'h0; // @[CsrFile.scala 135:24]
    end else begin
      reg_95 <= _GEN_191[7:0];
    end
    `ifndef SYNTHESIS
    `ifdef STOP_COND
      if (`STOP_COND) begin
    `endif
        if (_wunmapped & ~reset) begin
          $fwrite(32'h80000002,"Assertion failed: write to unmapped CSR %x\n    at CsrFile.scala:241 assert(!unmapped)\n", io_waddr); // @[CsrFile.scala 241:11]
          $fatal; // @[CsrFile.scala 241:11]
        end
    `ifdef STOP_COND
      end
    `endif
    `endif // SYNTHESIS
  end
// Register and memory initialization
initial begin
`ifdef RANDOMIZE_REG_INIT
  _RAND_0 = {1{`RANDOM}};
  reg_0 = _RAND_0[7:0];
  _RAND_1 = {1{`RANDOM}};
  reg_1 = _RAND_1[15:0];
  _RAND_2 = {1{`RANDOM}};
  reg_2 = _RAND_2[15:0];
  _RAND_3 = {1{`RANDOM}};
  reg_3 = _RAND_3[7:0];
  _RAND_4 = {1{`RANDOM}};
  reg_4 = _RAND_4[0:0];
  _RAND_5 = {1{`RANDOM}};
  reg_5 = _RAND_5[7:0];
  _RAND_6 = {1{`RANDOM}};
  reg_6 = _RAND_6[7:0];
  _RAND_7 = {1{`RANDOM}};
  reg_7 = _RAND_7[0:0];
  _RAND_8 = {1{`RANDOM}};
  reg_8 = _RAND_8[0:0];
  _RAND_9 = {1{`RANDOM}};
  reg_9 = _RAND_9[15:0];
  _RAND_10 = {1{`RANDOM}};
  reg_10 = _RAND_10[0:0];
  _RAND_11 = {1{`RANDOM}};
  reg_11 = _RAND_11[0:0];
  _RAND_12 = {1{`RANDOM}};
  reg_12 = _RAND_12[7:0];
  _RAND_13 = {1{`RANDOM}};
  reg_13 = _RAND_13[0:0];
  _RAND_14 = {1{`RANDOM}};
  reg_14 = _RAND_14[7:0];
  _RAND_15 = {1{`RANDOM}};
  reg_15 = _RAND_15[31:0];
  _RAND_16 = {1{`RANDOM}};
  reg_16 = _RAND_16[31:0];
  _RAND_17 = {1{`RANDOM}};
  reg_17 = _RAND_17[0:0];
  _RAND_18 = {1{`RANDOM}};
  reg_18 = _RAND_18[23:0];
  _RAND_19 = {1{`RANDOM}};
  reg_19 = _RAND_19[0:0];
  _RAND_20 = {1{`RANDOM}};
  reg_20 = _RAND_20[3:0];
  _RAND_21 = {1{`RANDOM}};
  reg_21 = _RAND_21[7:0];
  _RAND_22 = {1{`RANDOM}};
  reg_22 = _RAND_22[31:0];
  _RAND_23 = {1{`RANDOM}};
  reg_23 = _RAND_23[3:0];
  _RAND_24 = {1{`RANDOM}};
  reg_24 = _RAND_24[3:0];
  _RAND_25 = {1{`RANDOM}};
  reg_25 = _RAND_25[31:0];
  _RAND_26 = {1{`RANDOM}};
  reg_26 = _RAND_26[15:0];
  _RAND_27 = {1{`RANDOM}};
  reg_27 = _RAND_27[0:0];
  _RAND_28 = {1{`RANDOM}};
  reg_28 = _RAND_28[23:0];
  _RAND_29 = {1{`RANDOM}};
  reg_29 = _RAND_29[15:0];
  _RAND_30 = {1{`RANDOM}};
  reg_30 = _RAND_30[3:0];
  _RAND_31 = {1{`RANDOM}};
  reg_31 = _RAND_31[31:0];
  _RAND_32 = {1{`RANDOM}};
  reg_32 = _RAND_32[0:0];
  _RAND_33 = {1{`RANDOM}};
  reg_33 = _RAND_33[0:0];
  _RAND_34 = {1{`RANDOM}};
  reg_34 = _RAND_34[3:0];
  _RAND_35 = {1{`RANDOM}};
  reg_35 = _RAND_35[7:0];
  _RAND_36 = {1{`RANDOM}};
  reg_36 = _RAND_36[7:0];
  _RAND_37 = {1{`RANDOM}};
  reg_37 = _RAND_37[7:0];
  _RAND_38 = {1{`RANDOM}};
  reg_38 = _RAND_38[31:0];
  _RAND_39 = {1{`RANDOM}};
  reg_39 = _RAND_39[7:0];
  _RAND_40 = {1{`RANDOM}};
  reg_40 = _RAND_40[0:0];
  _RAND_41 = {1{`RANDOM}};
  reg_41 = _RAND_41[15:0];
  _RAND_42 = {1{`RANDOM}};
  reg_42 = _RAND_42[0:0];
  _RAND_43 = {1{`RANDOM}};
  reg_43 = _RAND_43[0:0];
  _RAND_44 = {1{`RANDOM}};
  reg_44 = _RAND_44[7:0];
  _RAND_45 = {1{`RANDOM}};
  reg_45 = _RAND_45[7:0];
  _RAND_46 = {1{`RANDOM}};
  reg_46 = _RAND_46[15:0];
  _RAND_47 = {1{`RANDOM}};
  reg_47 = _RAND_47[31:0];
  _RAND_48 = {1{`RANDOM}};
  reg_48 = _RAND_48[31:0];
  _RAND_49 = {1{`RANDOM}};
  reg_49 = _RAND_49[23:0];
  _RAND_50 = {1{`RANDOM}};
  reg_50 = _RAND_50[31:0];
  _RAND_51 = {1{`RANDOM}};
  reg_51 = _RAND_51[23:0];
  _RAND_52 = {1{`RANDOM}};
  reg_52 = _RAND_52[31:0];
  _RAND_53 = {1{`RANDOM}};
  reg_53 = _RAND_53[31:0];
  _RAND_54 = {1{`RANDOM}};
  reg_54 = _RAND_54[23:0];
  _RAND_55 = {1{`RANDOM}};
  reg_55 = _RAND_55[31:0];
  _RAND_56 = {1{`RANDOM}};
  reg_56 = _RAND_56[31:0];
  _RAND_57 = {1{`RANDOM}};
  reg_57 = _RAND_57[7:0];
  _RAND_58 = {1{`RANDOM}};
  reg_58 = _RAND_58[23:0];
  _RAND_59 = {1{`RANDOM}};
  reg_59 = _RAND_59[31:0];
  _RAND_60 = {1{`RANDOM}};
  reg_60 = _RAND_60[0:0];
  _RAND_61 = {1{`RANDOM}};
  reg_61 = _RAND_61[15:0];
  _RAND_62 = {1{`RANDOM}};
  reg_62 = _RAND_62[7:0];
  _RAND_63 = {1{`RANDOM}};
  reg_63 = _RAND_63[3:0];
  _RAND_64 = {1{`RANDOM}};
  reg_64 = _RAND_64[7:0];
  _RAND_65 = {1{`RANDOM}};
  reg_65 = _RAND_65[3:0];
  _RAND_66 = {1{`RANDOM}};
  reg_66 = _RAND_66[31:0];
  _RAND_67 = {1{`RANDOM}};
  reg_67 = _RAND_67[0:0];
  _RAND_68 = {1{`RANDOM}};
  reg_68 = _RAND_68[3:0];
  _RAND_69 = {1{`RANDOM}};
  reg_69 = _RAND_69[15:0];
  _RAND_70 = {1{`RANDOM}};
  reg_70 = _RAND_70[31:0];
  _RAND_71 = {1{`RANDOM}};
  reg_71 = _RAND_71[23:0];
  _RAND_72 = {1{`RANDOM}};
  reg_72 = _RAND_72[15:0];
  _RAND_73 = {1{`RANDOM}};
  reg_73 = _RAND_73[7:0];
  _RAND_74 = {1{`RANDOM}};
  reg_74 = _RAND_74[3:0];
  _RAND_75 = {1{`RANDOM}};
  reg_75 = _RAND_75[15:0];
  _RAND_76 = {1{`RANDOM}};
  reg_76 = _RAND_76[15:0];
  _RAND_77 = {1{`RANDOM}};
  reg_77 = _RAND_77[15:0];
  _RAND_78 = {1{`RANDOM}};
  reg_78 = _RAND_78[3:0];
  _RAND_79 = {1{`RANDOM}};
  reg_79 = _RAND_79[23:0];
  _RAND_80 = {1{`RANDOM}};
  reg_80 = _RAND_80[15:0];
  _RAND_81 = {1{`RANDOM}};
  reg_81 = _RAND_81[23:0];
  _RAND_82 = {1{`RANDOM}};
  reg_82 = _RAND_82[0:0];
  _RAND_83 = {1{`RANDOM}};
  reg_83 = _RAND_83[23:0];
  _RAND_84 = {1{`RANDOM}};
  reg_84 = _RAND_84[15:0];
  _RAND_85 = {1{`RANDOM}};
  reg_85 = _RAND_85[0:0];
  _RAND_86 = {1{`RANDOM}};
  reg_86 = _RAND_86[23:0];
  _RAND_87 = {1{`RANDOM}};
  reg_87 = _RAND_87[23:0];
  _RAND_88 = {1{`RANDOM}};
  reg_88 = _RAND_88[0:0];
  _RAND_89 = {1{`RANDOM}};
  reg_89 = _RAND_89[23:0];
  _RAND_90 = {1{`RANDOM}};
  reg_90 = _RAND_90[23:0];
  _RAND_91 = {1{`RANDOM}};
  reg_91 = _RAND_91[31:0];
  _RAND_92 = {1{`RANDOM}};
  reg_92 = _RAND_92[31:0];
  _RAND_93 = {1{`RANDOM}};
  reg_93 = _RAND_93[23:0];
  _RAND_94 = {1{`RANDOM}};
  reg_94 = _RAND_94[7:0];
  _RAND_95 = {1{`RANDOM}};
  reg_95 = _RAND_95[7:0];
`endif // RANDOMIZE_REG_INIT
end // initial
endmodule
