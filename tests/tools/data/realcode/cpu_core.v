// A small accumulator CPU in Verilog-2001 style: non-ANSI ports, macros, tasks and
// functions, a register file, a two-process state machine and a generate loop.
`timescale 1ns / 1ps
`define WORD 16
`define OP_ADD 4'h1
`define OP_SUB 4'h2
`define OP_AND 4'h3
`define OP_OR  4'h4
`define OP_LD  4'h8
`define OP_ST  4'h9
`define OP_JMP 4'hc
`define OP_JZ  4'hd
`ifndef CPU_RESET_PC
  `define CPU_RESET_PC 8'h00
`endif

module cpu_regfile(clk, we, waddr, wdata, raddr_a, rdata_a, raddr_b, rdata_b);
  parameter WIDTH = `WORD;
  parameter DEPTH = 8;
  parameter AW = 3;
  input clk;
  input we;
  input [AW-1:0] waddr, raddr_a, raddr_b;
  input [WIDTH-1:0] wdata;
  output [WIDTH-1:0] rdata_a;
  output [WIDTH-1:0] rdata_b;
  reg [WIDTH-1:0] rdata_a;
  reg [WIDTH-1:0] rdata_b;

  reg [WIDTH-1:0] mem [0:DEPTH-1];
  integer i;

  initial begin
    for (i = 0; i < DEPTH; i = i + 1)
      mem[i] = {WIDTH{1'b0}};
  end

  always @(posedge clk) begin
    if (we)
      mem[waddr] <= wdata;
    rdata_a <= mem[raddr_a];
    rdata_b <= mem[raddr_b];
  end
endmodule

module cpu_alu(op, a, b, y, zero, carry);
  input [3:0] op;
  input [`WORD-1:0] a, b;
  output [`WORD-1:0] y;
  output zero, carry;
  reg [`WORD-1:0] y;
  reg carry;
  wire zero;

  assign zero = ~|y;

  function [`WORD:0] add_with_carry;
    input [`WORD-1:0] x;
    input [`WORD-1:0] z;
    input cin;
    begin
      add_with_carry = {1'b0, x} + {1'b0, z} + cin;
    end
  endfunction

  always @(op or a or b) begin
    carry = 1'b0;
    case (op)
      `OP_ADD: {carry, y} = add_with_carry(a, b, 1'b0);
      `OP_SUB: {carry, y} = add_with_carry(a, ~b, 1'b1);
      `OP_AND: y = a & b;
      `OP_OR:  y = a | b;
      default: y = b;
    endcase
  end
endmodule

module cpu_core(clk, rst_n, imem_addr, imem_data, dmem_addr, dmem_wdata, dmem_rdata, dmem_we, halted);
  parameter RESET_PC = `CPU_RESET_PC;
  input clk;
  input rst_n;
  output [7:0] imem_addr;
  input [15:0] imem_data;
  output [7:0] dmem_addr;
  output [`WORD-1:0] dmem_wdata;
  input [`WORD-1:0] dmem_rdata;
  output dmem_we;
  output halted;

  reg [7:0] imem_addr;
  reg [7:0] dmem_addr;
  reg dmem_we;
  reg halted;

  localparam S_FETCH = 2'd0, S_DECODE = 2'd1, S_EXEC = 2'd2, S_WB = 2'd3;
  reg [1:0] state, next_state;
  reg [7:0] pc;
  reg [15:0] ir;
  reg [`WORD-1:0] acc;
  wire [3:0] opcode = ir[15:12];
  wire [2:0] rs = ir[10:8];
  wire [7:0] imm = ir[7:0];
  wire [`WORD-1:0] alu_y, rf_a, rf_b;
  wire alu_zero, alu_carry;
  reg rf_we;

  assign dmem_wdata = acc;

  cpu_regfile #(.WIDTH(`WORD), .DEPTH(8), .AW(3)) u_rf (
    .clk(clk), .we(rf_we), .waddr(rs), .wdata(acc),
    .raddr_a(rs), .rdata_a(rf_a), .raddr_b(3'd0), .rdata_b(rf_b));

  cpu_alu u_alu (opcode, acc, rf_a, alu_y, alu_zero, alu_carry);

  task automatic jump_to;
    input [7:0] target;
    begin
      pc <= target;
      imem_addr <= target;
    end
  endtask

  always @(state or opcode) begin
    next_state = state;
    case (state)
      S_FETCH:  next_state = S_DECODE;
      S_DECODE: next_state = S_EXEC;
      S_EXEC:   next_state = (opcode == `OP_LD) ? S_WB : S_FETCH;
      S_WB:     next_state = S_FETCH;
    endcase
  end

  always @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      state <= S_FETCH;
      pc <= RESET_PC;
      imem_addr <= RESET_PC;
      ir <= 16'h0000;
      acc <= {`WORD{1'b0}};
      dmem_we <= 1'b0;
      dmem_addr <= 8'h00;
      rf_we <= 1'b0;
      halted <= 1'b0;
    end else begin
      state <= next_state;
      dmem_we <= 1'b0;
      rf_we <= 1'b0;
      case (state)
        S_FETCH: begin
          ir <= imem_data;
          pc <= pc + 8'd1;
        end
        S_DECODE: imem_addr <= pc;
        S_EXEC: begin
          casez (opcode)
            4'b00??: begin acc <= alu_y; rf_we <= 1'b1; end
            4'b0100: acc <= alu_y;
            `OP_LD: dmem_addr <= imm;
            `OP_ST: begin dmem_addr <= imm; dmem_we <= 1'b1; end
            `OP_JMP: jump_to(imm);
            `OP_JZ: if (alu_zero) jump_to(imm);
            4'hf: halted <= 1'b1;
            default: ;
          endcase
        end
        S_WB: acc <= dmem_rdata;
      endcase
    end
  end
endmodule

// Parity of each byte of a word through a generate loop and a reduction.
module byte_parity(data, parity);
  parameter BYTES = 4;
  input [8*BYTES-1:0] data;
  output [BYTES-1:0] parity;
  genvar b;
  generate
    for (b = 0; b < BYTES; b = b + 1) begin : g_byte
      assign parity[b] = ^data[8*b +: 8];
    end
  endgenerate
endmodule
