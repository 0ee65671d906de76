// A microcoded sequencer of an 8-bit processor of the Z80 kind: the opcode's entry point
// and the microword of every step come from constant tables written as case statements of
// several hundred items, as table generators emit them; the datapath obeys the fields.
module zu_ucode_rom (
  input  wire [8:0]  upc,
  output reg  [23:0] uword
);
  always @(upc) begin
    case (upc)
      9'h000: uword = 24'ha5cd68;
      9'h001: uword = 24'h4d3c1a;
      9'h002: uword = 24'hca264e;
      9'h003: uword = 24'h18b8ff;
      9'h004: uword = 24'h25165e;
      9'h005: uword = 24'h3031d0;
      9'h006: uword = 24'hbb3b93;
      9'h007: uword = 24'h1db208;
      9'h008: uword = 24'h6deceb;
      9'h009: uword = 24'h1332a1;
      9'h00a: uword = 24'h2c0146;
      9'h00b: uword = 24'hde06ce;
      9'h00c: uword = 24'hd61aa9;
      9'h00d: uword = 24'h23c417;
      9'h00e: uword = 24'h7b382e;
      9'h00f: uword = 24'h2e71ef;
      9'h010: uword = 24'hd95a94;
      9'h011: uword = 24'h1e43bb;
      9'h012: uword = 24'h3f62f8;
      9'h013: uword = 24'h724c60;
      9'h014: uword = 24'h1fac61;
      9'h015: uword = 24'hcb19b4;
      9'h016: uword = 24'h1963c5;
      9'h017: uword = 24'h7131a3;
      9'h018: uword = 24'h17d9af;
      9'h019: uword = 24'h442f7d;
      9'h01a: uword = 24'h9447ab;
      9'h01b: uword = 24'hd69964;
      9'h01c: uword = 24'h49dbcd;
      9'h01d: uword = 24'h3c4f43;
      9'h01e: uword = 24'h9df154;
      9'h01f: uword = 24'h5c882b;
      9'h020: uword = 24'h34c3b7;
      9'h021: uword = 24'h6030a1;
      9'h022: uword = 24'hbeaae4;
      9'h023: uword = 24'h31e26b;
      9'h024: uword = 24'h2025e0;
      9'h025: uword = 24'h1e840b;
      9'h026: uword = 24'h69736b;
      9'h027: uword = 24'hfe2a0a;
      9'h028: uword = 24'hdaed60;
      9'h029: uword = 24'ha0d7e5;
      9'h02a: uword = 24'hee635e;
      9'h02b: uword = 24'he807c8;
      9'h02c: uword = 24'hb92152;
      9'h02d: uword = 24'h997b0f;
      9'h02e: uword = 24'h7f31c4;
      9'h02f: uword = 24'h5c0a63;
      9'h030: uword = 24'h7cfa37;
      9'h031: uword = 24'h29e8e6;
      9'h032: uword = 24'h99ba40;
      9'h033: uword = 24'hfd7fe4;
      9'h034: uword = 24'hafdc0b;
      9'h035: uword = 24'he5cd98;
      9'h036: uword = 24'h936c94;
      9'h037: uword = 24'h257a95;
      9'h038: uword = 24'h3c731e;
      9'h039: uword = 24'hd61431;
      9'h03a: uword = 24'h5475e9;
      9'h03b: uword = 24'haf21f0;
      9'h03c: uword = 24'h4dd0ea;
      9'h03d: uword = 24'hfa595f;
      9'h03e: uword = 24'hd7e8d8;
      9'h03f: uword = 24'h1412f9;
      9'h040: uword = 24'h27bddf;
      9'h041: uword = 24'ha0a383;
      9'h042: uword = 24'hae2484;
      9'h043: uword = 24'hb34a94;
      9'h044: uword = 24'hfe4c28;
      9'h045: uword = 24'he993be;
      9'h046: uword = 24'h2334e5;
      9'h047: uword = 24'h2febd0;
      9'h048: uword = 24'h8a357b;
      9'h049: uword = 24'hf2bd04;
      9'h04a: uword = 24'h2147ad;
      9'h04b: uword = 24'h1f1010;
      9'h04c: uword = 24'h9e84db;
      9'h04d: uword = 24'he42b06;
      9'h04e: uword = 24'h91b681;
      9'h04f: uword = 24'hc58674;
      9'h050: uword = 24'hb1aaac;
      9'h051: uword = 24'h0b8d5e;
      9'h052: uword = 24'hec6353;
      9'h053: uword = 24'hb5ff64;
      9'h054: uword = 24'h560a6f;
      9'h055: uword = 24'h3bf3fa;
      9'h056: uword = 24'hfcc554;
      9'h057: uword = 24'h1e2f46;
      9'h058: uword = 24'h6fb8ed;
      9'h059: uword = 24'h932a47;
      9'h05a: uword = 24'h4238e1;
      9'h05b: uword = 24'h7ec75f;
      9'h05c: uword = 24'hcbb93e;
      9'h05d: uword = 24'hc82a8f;
      9'h05e: uword = 24'hfe3620;
      9'h05f: uword = 24'h2941f3;
      9'h060: uword = 24'h552df6;
      9'h061: uword = 24'he5fbe4;
      9'h062: uword = 24'hcda450;
      9'h063: uword = 24'h8e40ee;
      9'h064: uword = 24'h461b2e;
      9'h065: uword = 24'hdc6d55;
      9'h066: uword = 24'h8e8d34;
      9'h067: uword = 24'hd4a1be;
      9'h068: uword = 24'hb7b0da;
      9'h069: uword = 24'hc2c933;
      9'h06a: uword = 24'h76250f;
      9'h06b: uword = 24'h4d4581;
      9'h06c: uword = 24'h2a7cf8;
      9'h06d: uword = 24'h5a3935;
      9'h06e: uword = 24'h4d76fb;
      9'h06f: uword = 24'h76c30c;
      9'h070: uword = 24'h7777d3;
      9'h071: uword = 24'h062d21;
      9'h072: uword = 24'hf84d08;
      9'h073: uword = 24'h5d5c0b;
      9'h074: uword = 24'h8686b9;
      9'h075: uword = 24'h905939;
      9'h076: uword = 24'h02188e;
      9'h077: uword = 24'h4a9618;
      9'h078: uword = 24'hd68027;
      9'h079: uword = 24'hbd0ecd;
      9'h07a: uword = 24'ha32111;
      9'h07b: uword = 24'h40406c;
      9'h07c: uword = 24'h1ba4f4;
      9'h07d: uword = 24'he9cd34;
      9'h07e: uword = 24'hc8e5e3;
      9'h07f: uword = 24'hcbcfc8;
      9'h080: uword = 24'hcc46f4;
      9'h081: uword = 24'hc9ca19;
      9'h082: uword = 24'h3502d0;
      9'h083: uword = 24'hf68a28;
      9'h084: uword = 24'hcd06d1;
      9'h085: uword = 24'h1fdef2;
      9'h086: uword = 24'h619792;
      9'h087: uword = 24'h227b62;
      9'h088: uword = 24'h6ae302;
      9'h089: uword = 24'he199d8;
      9'h08a: uword = 24'h531967;
      9'h08b: uword = 24'h384885;
      9'h08c: uword = 24'hae1b83;
      9'h08d: uword = 24'h1aeb30;
      9'h08e: uword = 24'h346b19;
      9'h08f: uword = 24'h001e93;
      9'h090: uword = 24'h4d7298;
      9'h091: uword = 24'h33f323;
      9'h092: uword = 24'hba2b14;
      9'h093: uword = 24'h0d0e73;
      9'h094: uword = 24'h240067;
      9'h095: uword = 24'h6a78c6;
      9'h096: uword = 24'hc0a122;
      9'h097: uword = 24'h4c0ecf;
      9'h098: uword = 24'h8127ed;
      9'h099: uword = 24'hb1dd0a;
      9'h09a: uword = 24'hba73a1;
      9'h09b: uword = 24'hf2c3fb;
      9'h09c: uword = 24'h3ee52d;
      9'h09d: uword = 24'h3b0f9d;
      9'h09e: uword = 24'hf9e40e;
      9'h09f: uword = 24'hee962b;
      9'h0a0: uword = 24'hf5f658;
      9'h0a1: uword = 24'hf7b92d;
      9'h0a2: uword = 24'h9fab1b;
      9'h0a3: uword = 24'h2bf913;
      9'h0a4: uword = 24'h49c9c4;
      9'h0a5: uword = 24'h3451ef;
      9'h0a6: uword = 24'haf6df6;
      9'h0a7: uword = 24'h878e37;
      9'h0a8: uword = 24'hf50def;
      9'h0a9: uword = 24'h52a814;
      9'h0aa: uword = 24'h0bd333;
      9'h0ab: uword = 24'h6911f0;
      9'h0ac: uword = 24'hb9379e;
      9'h0ad: uword = 24'h4b0f7c;
      9'h0ae: uword = 24'h0dd883;
      9'h0af: uword = 24'h989f36;
      9'h0b0: uword = 24'h2e98ef;
      9'h0b1: uword = 24'h85b0e4;
      9'h0b2: uword = 24'hbbc013;
      9'h0b3: uword = 24'h558688;
      9'h0b4: uword = 24'hb61dce;
      9'h0b5: uword = 24'h7211e4;
      9'h0b6: uword = 24'ha8c9d9;
      9'h0b7: uword = 24'h723284;
      9'h0b8: uword = 24'h63ea2e;
      9'h0b9: uword = 24'h7a9105;
      9'h0ba: uword = 24'hcd2680;
      9'h0bb: uword = 24'h741732;
      9'h0bc: uword = 24'h665ba6;
      9'h0bd: uword = 24'hfc4de6;
      9'h0be: uword = 24'hb60c4b;
      9'h0bf: uword = 24'h0ed67c;
      9'h0c0: uword = 24'h0e4dc4;
      9'h0c1: uword = 24'h8f0ff2;
      9'h0c2: uword = 24'hf1c973;
      9'h0c3: uword = 24'h84b280;
      9'h0c4: uword = 24'h63256e;
      9'h0c5: uword = 24'hb04596;
      9'h0c6: uword = 24'he4fb06;
      9'h0c7: uword = 24'hb2f43d;
      9'h0c8: uword = 24'hbab18e;
      9'h0c9: uword = 24'h293c4b;
      9'h0ca: uword = 24'h70e070;
      9'h0cb: uword = 24'h344df1;
      9'h0cc: uword = 24'h742522;
      9'h0cd: uword = 24'hf0ae52;
      9'h0ce: uword = 24'h64b6ab;
      9'h0cf: uword = 24'hacebed;
      9'h0d0: uword = 24'h68a3a0;
      9'h0d1: uword = 24'hf71e55;
      9'h0d2: uword = 24'h00fa20;
      9'h0d3: uword = 24'hf57d8a;
      9'h0d4: uword = 24'hb021ac;
      9'h0d5: uword = 24'h2b6815;
      9'h0d6: uword = 24'h3d6402;
      9'h0d7: uword = 24'hc6ee28;
      9'h0d8: uword = 24'h660d31;
      9'h0d9: uword = 24'hf4c0b5;
      9'h0da: uword = 24'h5b6732;
      9'h0db: uword = 24'hde2b6d;
      default: uword = 24'h000000;
    endcase
  end
endmodule

module zu_entry_map (
  input  wire [7:0] opcode,
  input  wire [1:0] prefix,   // none, CB, ED, DD/FD
  output reg  [8:0] entry
);
  // Opcodes that share an entry are listed together.
  always @(*) begin
    entry = 9'h000;
    case ({prefix, opcode})
      {2'd2, 8'hca}: entry = 9'h076;
      {2'd3, 8'h2b}, {2'd3, 8'h51}, {2'd3, 8'h57}: entry = 9'h020;
      {2'd0, 8'hee}: entry = 9'h0ce;
      {2'd1, 8'hf2}, {2'd1, 8'hb3}, {2'd1, 8'h4f}: entry = 9'h08c;
      {2'd1, 8'h07}: entry = 9'h0cc;
      {2'd0, 8'h47}, {2'd0, 8'hde}, {2'd0, 8'h63}: entry = 9'h0d3;
      {2'd1, 8'h80}: entry = 9'h036;
      {2'd2, 8'h7b}, {2'd2, 8'ha6}, {2'd2, 8'h84}: entry = 9'h08b;
      {2'd3, 8'h1f}: entry = 9'h0bd;
      {2'd2, 8'hd7}, {2'd2, 8'h42}: entry = 9'h088;
      {2'd1, 8'h09}, {2'd1, 8'he1}, {2'd1, 8'h5d}: entry = 9'h09b;
      {2'd0, 8'h58}: entry = 9'h024;
      {2'd3, 8'h1d}: entry = 9'h03f;
      {2'd1, 8'h15}, {2'd1, 8'h32}: entry = 9'h081;
      {2'd3, 8'h0e}, {2'd3, 8'h20}, {2'd3, 8'he2}: entry = 9'h053;
      {2'd1, 8'h8d}, {2'd1, 8'he7}, {2'd1, 8'hf4}: entry = 9'h081;
      {2'd1, 8'h84}, {2'd1, 8'h67}, {2'd1, 8'he5}: entry = 9'h023;
      {2'd3, 8'hc8}: entry = 9'h071;
      {2'd3, 8'h6c}: entry = 9'h0ab;
      {2'd2, 8'h4f}: entry = 9'h0b7;
      {2'd2, 8'h81}: entry = 9'h023;
      {2'd3, 8'h30}: entry = 9'h065;
      {2'd3, 8'h72}: entry = 9'h029;
      {2'd3, 8'hce}, {2'd3, 8'had}, {2'd3, 8'hd7}: entry = 9'h032;
      {2'd2, 8'h2f}, {2'd2, 8'hbb}: entry = 9'h004;
      {2'd2, 8'hea}, {2'd2, 8'he1}, {2'd2, 8'h09}: entry = 9'h062;
      {2'd2, 8'h97}, {2'd2, 8'h20}, {2'd2, 8'h39}: entry = 9'h0c9;
      {2'd1, 8'h2b}: entry = 9'h043;
      {2'd2, 8'h5c}: entry = 9'h045;
      {2'd1, 8'hfd}, {2'd1, 8'ha7}, {2'd1, 8'h2d}: entry = 9'h047;
      {2'd0, 8'h5d}, {2'd0, 8'hd9}, {2'd0, 8'h25}: entry = 9'h044;
      {2'd0, 8'h2d}, {2'd0, 8'h85}, {2'd0, 8'h2a}: entry = 9'h09b;
      {2'd1, 8'h87}: entry = 9'h01f;
      {2'd3, 8'h42}, {2'd3, 8'h16}: entry = 9'h086;
      {2'd1, 8'h52}: entry = 9'h043;
      {2'd0, 8'h67}: entry = 9'h04f;
      {2'd2, 8'h69}, {2'd2, 8'h94}, {2'd2, 8'he4}: entry = 9'h080;
      {2'd2, 8'h07}: entry = 9'h004;
      {2'd1, 8'hf3}, {2'd1, 8'h7d}, {2'd1, 8'he4}: entry = 9'h01b;
      {2'd3, 8'hfd}, {2'd3, 8'hc9}, {2'd3, 8'h9d}: entry = 9'h0b0;
      {2'd1, 8'haf}: entry = 9'h032;
      {2'd1, 8'hb1}, {2'd1, 8'h1b}: entry = 9'h0d6;
      {2'd1, 8'h24}: entry = 9'h0a0;
      {2'd2, 8'h53}, {2'd2, 8'h1c}: entry = 9'h015;
      {2'd3, 8'h90}, {2'd3, 8'h7c}, {2'd3, 8'h96}: entry = 9'h00b;
      {2'd3, 8'h50}: entry = 9'h044;
      {2'd3, 8'h86}: entry = 9'h05d;
      {2'd2, 8'ha5}, {2'd2, 8'h7d}, {2'd2, 8'h11}: entry = 9'h04f;
      {2'd2, 8'h2a}, {2'd2, 8'hf3}: entry = 9'h047;
      {2'd1, 8'h02}: entry = 9'h017;
      {2'd2, 8'h49}: entry = 9'h066;
      {2'd0, 8'h0b}, {2'd0, 8'h99}: entry = 9'h04d;
      {2'd2, 8'h4a}, {2'd2, 8'h16}, {2'd2, 8'hdb}: entry = 9'h0bb;
      {2'd0, 8'h44}: entry = 9'h0a3;
      {2'd2, 8'hc0}: entry = 9'h0d5;
      {2'd3, 8'h19}, {2'd3, 8'h09}, {2'd3, 8'h7d}: entry = 9'h07d;
      {2'd2, 8'he9}: entry = 9'h0cc;
      {2'd0, 8'h2f}, {2'd0, 8'h21}, {2'd0, 8'hf2}: entry = 9'h040;
      {2'd0, 8'h78}, {2'd0, 8'h69}: entry = 9'h03b;
      {2'd3, 8'hc3}, {2'd3, 8'h27}: entry = 9'h07a;
      {2'd2, 8'h65}: entry = 9'h013;
      {2'd1, 8'h82}, {2'd1, 8'h9b}: entry = 9'h09f;
      {2'd1, 8'hf6}: entry = 9'h00f;
      {2'd3, 8'h32}, {2'd3, 8'h6f}: entry = 9'h0ac;
      {2'd3, 8'h92}, {2'd3, 8'hed}: entry = 9'h077;
      {2'd3, 8'h66}: entry = 9'h04f;
      {2'd0, 8'h08}, {2'd0, 8'h94}: entry = 9'h075;
      {2'd0, 8'he6}, {2'd0, 8'h89}, {2'd0, 8'hc6}: entry = 9'h035;
      {2'd1, 8'h2e}: entry = 9'h024;
      {2'd2, 8'h43}, {2'd2, 8'h8f}: entry = 9'h01c;
      {2'd2, 8'hfe}: entry = 9'h07c;
      {2'd2, 8'h48}, {2'd2, 8'hd5}, {2'd2, 8'hb0}: entry = 9'h060;
      {2'd2, 8'ha9}: entry = 9'h000;
      {2'd2, 8'hcb}, {2'd2, 8'h3d}: entry = 9'h032;
      {2'd0, 8'hc7}, {2'd0, 8'h27}: entry = 9'h05c;
      {2'd3, 8'h18}, {2'd3, 8'h8f}: entry = 9'h01a;
      {2'd0, 8'h92}, {2'd0, 8'h4c}, {2'd0, 8'h7f}: entry = 9'h044;
      {2'd3, 8'ha1}, {2'd3, 8'h61}, {2'd3, 8'hbf}: entry = 9'h0c8;
      {2'd3, 8'hcc}: entry = 9'h08d;
      {2'd1, 8'h29}, {2'd1, 8'h19}, {2'd1, 8'hd2}: entry = 9'h073;
      {2'd1, 8'hf1}: entry = 9'h06a;
      {2'd2, 8'h98}, {2'd2, 8'h82}: entry = 9'h0bd;
      {2'd2, 8'h7a}, {2'd2, 8'h9a}: entry = 9'h07b;
      {2'd3, 8'h55}: entry = 9'h0a4;
      {2'd1, 8'h6a}: entry = 9'h080;
      {2'd3, 8'h70}, {2'd3, 8'he7}, {2'd3, 8'haa}: entry = 9'h0c2;
      {2'd3, 8'h47}, {2'd3, 8'h62}: entry = 9'h03e;
      {2'd0, 8'haf}: entry = 9'h08e;
      {2'd0, 8'h7a}, {2'd0, 8'hbc}: entry = 9'h042;
      {2'd1, 8'hd3}: entry = 9'h062;
      default: entry = {1'b0, opcode};
    endcase
  end
endmodule

module zu_sequencer (
  input  wire        clk,
  input  wire        reset,
  input  wire [7:0]  data_in,
  input  wire        wait_n,
  output wire [15:0] addr,
  output wire [7:0]  data_out,
  output wire        mreq_n,
  output wire        wr_n
);
  // Microword fields.
  wire [23:0] uw;
  wire [2:0]  f_next  = uw[23:21];   // 0 next, 1 fetch, 2 jump, 3 branch on flag, 4 prefix
  wire [3:0]  f_src   = uw[20:17];
  wire [3:0]  f_dst   = uw[16:13];
  wire [3:0]  f_alu   = uw[12:9];
  wire [8:0]  f_tgt   = uw[8:0];

  reg  [8:0]  upc;
  reg  [7:0]  ir;
  reg  [1:0]  prefix;
  reg  [7:0]  regs [0:15];
  reg  [15:0] pc;
  reg  [7:0]  flags;
  reg  [7:0]  bus_a, alu_out;
  wire [8:0]  entry;
  integer     i;

  zu_ucode_rom u_rom (.upc(upc), .uword(uw));
  zu_entry_map u_map (.opcode(data_in), .prefix(prefix), .entry(entry));

  always @(*) begin
    bus_a = (f_src == 4'hf) ? data_in : regs[f_src];
    case (f_alu)
      4'h0: alu_out = bus_a;
      4'h1: alu_out = bus_a + regs[0];
      4'h2: alu_out = bus_a - regs[0];
      4'h3: alu_out = bus_a & regs[0];
      4'h4: alu_out = bus_a | regs[0];
      4'h5: alu_out = bus_a ^ regs[0];
      4'h6: alu_out = {bus_a[6:0], bus_a[7]};
      4'h7: alu_out = {bus_a[0], bus_a[7:1]};
      4'h8: alu_out = bus_a + 8'd1;
      4'h9: alu_out = bus_a - 8'd1;
      4'ha: alu_out = ~bus_a;
      4'hb: alu_out = {bus_a[3:0], bus_a[7:4]};
      default: alu_out = 8'h00;
    endcase
  end

  always @(posedge clk) begin
    if (reset) begin
      upc <= 9'h000;
      pc <= 16'h0000;
      prefix <= 2'd0;
      flags <= 8'h00;
      for (i = 0; i < 16; i = i + 1) regs[i] <= 8'h00;
    end else if (wait_n) begin
      if (f_dst != 4'hf) regs[f_dst] <= alu_out;
      flags[6] <= (alu_out == 8'h00);
      flags[7] <= alu_out[7];
      case (f_next)
        3'd0: upc <= upc + 9'd1;
        3'd1: begin
          ir <= data_in;
          pc <= pc + 16'd1;
          upc <= entry;
          prefix <= 2'd0;
        end
        3'd2: upc <= f_tgt;
        3'd3: upc <= flags[f_tgt[2:0]] ? f_tgt : upc + 9'd1;
        3'd4: begin
          prefix <= (data_in == 8'hcb) ? 2'd1 : (data_in == 8'hed) ? 2'd2 : 2'd3;
          pc <= pc + 16'd1;
          upc <= 9'h000;
        end
        default: upc <= 9'h000;
      endcase
    end
  end

  assign addr = pc;
  assign data_out = regs[f_src];
  assign mreq_n = ~|f_next;
  assign wr_n = ~(f_dst == 4'he);
endmodule
