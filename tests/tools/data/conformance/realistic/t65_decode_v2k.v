// The instruction decoder and ALU of a small 8-bit processor of the late-seventies kind: the
// opcode is decoded by a casex over its bit groups into an addressing mode, an ALU operation
// and register controls; simulation-only tracing is fenced off by synthesis comments.
`timescale 1ns / 100ps

module t65_decode (
  input  wire [7:0] opcode,
  output reg  [3:0] mode,
  output reg  [3:0] alu_op,
  output reg        load_a,
  output reg        load_x,
  output reg        load_y,
  output reg        store,
  output reg        branch,
  output reg        jump,
  output reg        illegal
);
  // Addressing modes.
  localparam M_IMP = 4'd0, M_IMM = 4'd1, M_ZP = 4'd2, M_ZPX = 4'd3, M_ABS = 4'd4,
             M_ABX = 4'd5, M_ABY = 4'd6, M_INX = 4'd7, M_INY = 4'd8, M_REL = 4'd9,
             M_IND = 4'd10, M_ACC = 4'd11, M_ZPY = 4'd12;
  // ALU operations.
  localparam A_ORA = 4'd0, A_AND = 4'd1, A_EOR = 4'd2, A_ADC = 4'd3, A_STA = 4'd4,
             A_LDA = 4'd5, A_CMP = 4'd6, A_SBC = 4'd7, A_ASL = 4'd8, A_ROL = 4'd9,
             A_LSR = 4'd10, A_ROR = 4'd11, A_INC = 4'd12, A_DEC = 4'd13, A_BIT = 4'd14,
             A_NOP = 4'd15;

  always @(opcode) begin
    mode = M_IMP;
    alu_op = A_NOP;
    {load_a, load_x, load_y, store, branch, jump, illegal} = 7'b0;
    // The group-one instructions: aaa bbb 01.
    casex (opcode)
      8'bxxx0_0001: mode = M_INX;
      8'bxxx0_0101: mode = M_ZP;
      8'bxxx0_1001: mode = M_IMM;
      8'bxxx0_1101: mode = M_ABS;
      8'bxxx1_0001: mode = M_INY;
      8'bxxx1_0101: mode = M_ZPX;
      8'bxxx1_1001: mode = M_ABY;
      8'bxxx1_1101: mode = M_ABX;
      // Group two: aaa bbb 10.
      8'b10x1_0110: mode = M_ZPY;
      8'bxxx0_0110: mode = M_ZP;
      8'bxxx0_1010: mode = M_ACC;
      8'bxxx0_1110: mode = M_ABS;
      8'bxxx1_0110: mode = M_ZPX;
      8'b1011_1110: mode = M_ABY;
      8'bxxx1_1110: mode = M_ABX;
      8'b1010_0010: mode = M_IMM;
      // Branches: xxy 100 00.
      8'bxxx1_0000: mode = M_REL;
      8'b0110_1100: mode = M_IND;
      8'b0x00_1100: mode = M_ABS;
      8'b1xx0_0000: mode = M_IMM;
      8'bxxx0_0100: mode = M_ZP;
      8'bxxx0_1100: mode = M_ABS;
      8'bxxx1_0100: mode = M_ZPX;
      8'bxxx1_1100: mode = M_ABX;
      default: mode = M_IMP;
    endcase

    casex (opcode)
      8'b000x_xx01: alu_op = A_ORA;
      8'b001x_xx01: alu_op = A_AND;
      8'b010x_xx01: alu_op = A_EOR;
      8'b011x_xx01: alu_op = A_ADC;
      8'b100x_xx01: alu_op = A_STA;
      8'b101x_xx01: alu_op = A_LDA;
      8'b110x_xx01: alu_op = A_CMP;
      8'b111x_xx01: alu_op = A_SBC;
      8'b000x_xx10: alu_op = A_ASL;
      8'b001x_xx10: alu_op = A_ROL;
      8'b010x_xx10: alu_op = A_LSR;
      8'b011x_xx10: alu_op = A_ROR;
      8'b110x_x110: alu_op = A_DEC;
      8'b111x_x110: alu_op = A_INC;
      8'b0010_x100: alu_op = A_BIT;
      8'b11x0_0000, 8'b11x0_x100: alu_op = A_CMP;
      default: alu_op = A_NOP;
    endcase

    casex (opcode)
      8'b101x_xx01, 8'b0110_1000:             load_a = 1'b1;
      8'b101x_xx10, 8'b1010_1010, 8'b1100_1010,
      8'b1110_1000:                           load_x = 1'b1;
      8'b101x_xx00, 8'b1010_1000, 8'b1000_1000,
      8'b1100_1000:                           load_y = 1'b1;
      8'b100x_xx01, 8'b100x_x110, 8'b100x_x100: store = 1'b1;
      8'bxxx1_0000:                           branch = 1'b1;
      8'b01x0_1100, 8'b0010_0000:             jump = 1'b1;
      8'bxxxx_xx11:                           illegal = 1'b1;
      default: ;
    endcase
  end
endmodule

module t65_alu (
  input  wire [3:0] op,
  input  wire [7:0] a,
  input  wire [7:0] b,
  input  wire       ci,
  input  wire       dec_mode,
  output reg  [7:0] y,
  output reg        co,
  output reg        v,
  output wire       z,
  output wire       n
);
  reg [8:0] sum;
  reg [4:0] lo;
  reg [4:0] hi;
  always @* begin
    co = ci;
    v = 1'b0;
    sum = 9'd0;
    lo = 5'd0;
    hi = 5'd0;
    case (op)
      4'd0: y = a | b;
      4'd1: y = a & b;
      4'd2: y = a ^ b;
      4'd3, 4'd7: begin
        // Add with carry; subtraction adds the complement.
        sum = {1'b0, a} + {1'b0, (op == 4'd7) ? ~b : b} + {8'd0, ci};
        if (dec_mode) begin
          lo = {1'b0, a[3:0]} + {1'b0, b[3:0]} + {4'd0, ci};
          if (lo > 5'd9) lo = lo + 5'd6;
          hi = {1'b0, a[7:4]} + {1'b0, b[7:4]} + {4'd0, lo[4]};
          if (hi > 5'd9) hi = hi + 5'd6;
          sum = {hi[4], hi[3:0], lo[3:0]};
        end
        y = sum[7:0];
        co = sum[8];
        v = (a[7] == b[7]) && (y[7] != a[7]);
      end
      4'd5: y = b;
      4'd6: begin
        sum = {1'b0, a} - {1'b0, b};
        y = sum[7:0];
        co = ~sum[8];
      end
      4'd8:  {co, y} = {a, 1'b0};
      4'd9:  {co, y} = {a, ci};
      4'd10: {y, co} = {1'b0, a};
      4'd11: {y, co} = {ci, a};
      4'd12: y = b + 8'd1;
      4'd13: y = b - 8'd1;
      4'd14: begin
        y = a & b;
        v = b[6];
      end
      default: y = a;
    endcase
  end
  assign z = (y == 8'd0);
  assign n = y[7];
endmodule

module t65_core (
  input  wire       clk,
  input  wire       rst_n,
  input  wire [7:0] din,
  output reg  [15:0] addr,
  output wire [7:0] dout,
  output wire       we
);
  reg [7:0] ir, a, x, y, sp, p;
  reg [2:0] cyc;
  wire [3:0] mode, alu_op;
  wire ld_a, ld_x, ld_y, st, br, jp, bad;
  wire [7:0] alu_y;
  wire alu_c, alu_v, alu_z, alu_n;

  t65_decode u_dec (.opcode(ir), .mode(mode), .alu_op(alu_op), .load_a(ld_a), .load_x(ld_x),
                    .load_y(ld_y), .store(st), .branch(br), .jump(jp), .illegal(bad));
  t65_alu u_alu (.op(alu_op), .a(a), .b(din), .ci(p[0]), .dec_mode(p[3]), .y(alu_y),
                 .co(alu_c), .v(alu_v), .z(alu_z), .n(alu_n));

  assign dout = st ? a : 8'hzz;
  assign we = st && (cyc == 3'd2);

  always @(posedge clk or negedge rst_n) begin : seq
    if (!rst_n) begin
      {ir, a, x, y} <= 32'd0;
      sp <= 8'hfd;
      p <= 8'h24;
      cyc <= 3'd0;
      addr <= 16'hfffc;
    end else begin
      case (cyc)
        3'd0: begin
          ir <= din;
          addr <= addr + 16'd1;
          cyc <= 3'd1;
        end
        3'd1: begin
          if (ld_a) a <= alu_y;
          if (ld_x) x <= din;
          if (ld_y) y <= din;
          if (alu_op != 4'd15) p <= {alu_n, alu_v, p[5:2], alu_z, alu_c};
          cyc <= (mode == 4'd0 || mode == 4'd1) ? 3'd0 : 3'd2;
          addr <= addr + 16'd1;
        end
        default: cyc <= 3'd0;
      endcase
    end
  end

  // synopsys translate_off
  integer trace_fd;
  initial trace_fd = 0;
  always @(posedge clk)
    if (cyc == 3'd0 && trace_fd != 0)
      $fdisplay(trace_fd, "%t pc=%h op=%h a=%h x=%h y=%h p=%b", $time, addr, din, a, x, y, p);
  // synopsys translate_on

  // pragma translate_off
  always @(posedge clk)
    if (cyc == 3'd1 && bad) $display("%m: illegal opcode %h at %h", ir, addr - 16'd1);
  // pragma translate_on

  // synthesis translate_off
  initial begin
    if ($test$plusargs("t65_trace")) trace_fd = $fopen("t65_trace.log");
  end
  // synthesis translate_on
endmodule
