// An accumulator machine written as hobby and teaching cores often are: one large clocked
// always block holding the fetch-decode-execute state machine, a case over the opcode with
// nested cases for the addressing modes, build options chosen with `ifdef, `elsif and
// `ifndef, and tasks and functions used from inside the block.
`define ACC_HAS_MUL
`define ACC_STACK_DEPTH 8
`ifndef ACC_WIDTH
  `define ACC_WIDTH 8
`endif

`define OP_NOP  4'h0
`define OP_LDA  4'h1
`define OP_STA  4'h2
`define OP_ADD  4'h3
`define OP_SUB  4'h4
`define OP_AND  4'h5
`define OP_OR   4'h6
`define OP_XOR  4'h7
`define OP_SHF  4'h8
`define OP_JMP  4'h9
`define OP_JZ   4'ha
`define OP_JC   4'hb
`define OP_CALL 4'hc
`define OP_RET  4'hd
`define OP_MUL  4'he
`define OP_HLT  4'hf

module acc_cpu (clk, rst, mem_addr, mem_wdata, mem_rdata, mem_we, mem_re, irq, halted);
  parameter AW = 12;
  parameter DW = `ACC_WIDTH;
  localparam SP_W = 3;

  input               clk, rst;
  output reg [AW-1:0] mem_addr;
  output reg [DW-1:0] mem_wdata;
  input      [DW-1:0] mem_rdata;
  output reg          mem_we, mem_re;
  input               irq;
  output reg          halted;

  localparam [2:0] S_FETCH = 3'd0, S_FETCH2 = 3'd1, S_DECODE = 3'd2, S_OPERAND = 3'd3,
                   S_EXEC = 3'd4, S_WRITE = 3'd5, S_IRQ = 3'd6, S_HALT = 3'd7;

  reg [2:0]    state;
  reg [AW-1:0] pc, ea;
  reg [DW-1:0] acc, ir, opnd;
  reg          flag_z, flag_c, flag_n, ie;
  reg [AW-1:0] stack [0:`ACC_STACK_DEPTH-1];
  reg [SP_W-1:0] sp;
  reg [1:0]    amode;
  reg [DW:0]   sum;
`ifdef ACC_HAS_MUL
  reg [2*DW-1:0] product;
`endif
  integer      i;
  reg [63:0]   cycles;

  function [DW:0] alu_add;
    input [DW-1:0] a, b;
    input          cin;
    alu_add = {1'b0, a} + {1'b0, b} + cin;
  endfunction

  function parity;
    input [DW-1:0] v;
    integer k;
    begin
      parity = 1'b0;
      for (k = 0; k < DW; k = k + 1) parity = parity ^ v[k];
    end
  endfunction

  task set_flags;
    input [DW-1:0] v;
    begin
      flag_z = (v == {DW{1'b0}});
      flag_n = v[DW-1];
    end
  endtask

  always @(posedge clk or posedge rst) begin : core
    reg [DW-1:0] shifted;
    if (rst) begin
      state <= S_FETCH;
      pc <= {AW{1'b0}};
      acc <= {DW{1'b0}};
      ir <= {DW{1'b0}};
      {flag_z, flag_c, flag_n} <= 3'b100;
      ie <= 1'b0;
      sp <= {SP_W{1'b0}};
      mem_we <= 1'b0;
      mem_re <= 1'b0;
      mem_addr <= {AW{1'b0}};
      mem_wdata <= {DW{1'b0}};
      halted <= 1'b0;
      cycles <= 64'd0;
      for (i = 0; i < `ACC_STACK_DEPTH; i = i + 1) stack[i] <= {AW{1'b0}};
    end else begin
      cycles <= cycles + 1'b1;
      mem_we <= 1'b0;
      case (state)
        S_FETCH: begin
          if (irq && ie) state <= S_IRQ;
          else begin
            mem_addr <= pc;
            mem_re <= 1'b1;
            pc <= pc + 1'b1;
            state <= S_FETCH2;
          end
        end
        S_FETCH2: begin
          ir <= mem_rdata;
          mem_re <= 1'b0;
          state <= S_DECODE;
        end
        S_DECODE: begin
          amode <= ir[1:0];
          case (ir[DW-1:DW-4])
            `OP_NOP: state <= S_FETCH;
            `OP_HLT: state <= S_HALT;
            `OP_RET: begin
              sp = sp - 1'b1;
              pc <= stack[sp];
              state <= S_FETCH;
            end
            `OP_SHF: begin
              case (ir[2:0])
                3'd0: {flag_c, acc} <= {acc, 1'b0};
                3'd1: {acc, flag_c} <= {1'b0, acc};
                3'd2: {acc, flag_c} <= {acc[DW-1], acc};
                3'd3: acc <= {acc[DW-2:0], acc[DW-1]};
                3'd4: acc <= {acc[0], acc[DW-1:1]};
                3'd5: ie <= 1'b1;
                3'd6: ie <= 1'b0;
                default: acc <= ~acc;
              endcase
              state <= S_FETCH;
            end
            default: begin
              mem_addr <= pc;
              mem_re <= 1'b1;
              pc <= pc + 1'b1;
              state <= S_OPERAND;
            end
          endcase
        end
        S_OPERAND: begin
          mem_re <= 1'b0;
          // Immediate, direct, page-relative or indirect through the zero page.
          case (amode)
            2'b00: begin
              opnd <= mem_rdata;
              state <= S_EXEC;
            end
            2'b01, 2'b10: begin
              ea = (amode == 2'b01) ? {{(AW-DW){1'b0}}, mem_rdata} : {pc[AW-1:DW], mem_rdata};
              if (ir[DW-1:DW-4] == `OP_STA || ir[DW-1:DW-4] >= `OP_JMP && ir[DW-1:DW-4] <= `OP_CALL) begin
                state <= S_EXEC;
              end else begin
                mem_addr <= ea;
                mem_re <= 1'b1;
                state <= S_WRITE;
              end
            end
            default: begin
              mem_addr <= {{(AW-DW){1'b0}}, mem_rdata};
              mem_re <= 1'b1;
              amode <= 2'b01;
              state <= S_OPERAND;
            end
          endcase
        end
        S_WRITE: begin
          opnd <= mem_rdata;
          mem_re <= 1'b0;
          state <= S_EXEC;
        end
        S_EXEC: begin
          state <= S_FETCH;
          case (ir[DW-1:DW-4])
            `OP_LDA: begin
              acc <= opnd;
              set_flags(opnd);
            end
            `OP_STA: begin
              mem_addr <= ea;
              mem_wdata <= acc;
              mem_we <= 1'b1;
            end
            `OP_ADD, `OP_SUB: begin
              sum = (ir[DW-1:DW-4] == `OP_ADD) ? alu_add(acc, opnd, 1'b0) : alu_add(acc, ~opnd, 1'b1);
              acc <= sum[DW-1:0];
              flag_c <= sum[DW];
              set_flags(sum[DW-1:0]);
            end
            `OP_AND: begin
              acc <= acc & opnd;
              set_flags(acc & opnd);
            end
            `OP_OR: begin
              acc <= acc | opnd;
              set_flags(acc | opnd);
            end
            `OP_XOR: begin
              shifted = acc ^ opnd;
              acc <= shifted;
              flag_c <= parity(shifted);
              set_flags(shifted);
            end
            `OP_JMP: pc <= ea;
            `OP_JZ: if (flag_z) pc <= ea;
            `OP_JC: if (flag_c) pc <= ea;
            `OP_CALL: begin
              stack[sp] <= pc;
              sp = sp + 1'b1;
              pc <= ea;
            end
`ifdef ACC_HAS_MUL
            `OP_MUL: begin
              product = acc * opnd;
              acc <= product[DW-1:0];
              flag_c <= |product[2*DW-1:DW];
            end
`elsif ACC_HAS_SWAP
            `OP_MUL: acc <= {acc[DW/2-1:0], acc[DW-1:DW/2]};
`else
            `OP_MUL: ;
`endif
            default: begin
`ifdef ACC_TRAP_ILLEGAL
              state <= S_HALT;
`endif
            end
          endcase
        end
        S_IRQ: begin
          stack[sp] <= pc;
          sp = sp + 1'b1;
          ie <= 1'b0;
          pc <= {{(AW-4){1'b0}}, 4'h4};
          state <= S_FETCH;
        end
        S_HALT: begin
          halted <= 1'b1;
          if (irq) begin
            halted <= 1'b0;
            state <= S_IRQ;
          end
        end
      endcase
    end
  end

`ifdef ACC_TRACE
  always @(posedge clk) if (state == S_DECODE) $display("%t pc=%h ir=%h acc=%h", $time, pc, ir, acc);
`endif
endmodule

module acc_cpu_tb;
  reg clk, rst, irq;
  wire [11:0] addr;
  wire [7:0]  wdata;
  reg  [7:0]  ram [0:4095];
  wire        we, re, halted;
  reg  [7:0]  rdata;

  acc_cpu #(.AW(12)) dut (.clk(clk), .rst(rst), .mem_addr(addr), .mem_wdata(wdata), .mem_rdata(rdata),
                          .mem_we(we), .mem_re(re), .irq(irq), .halted(halted));

  always @(posedge clk) begin
    if (we) ram[addr] <= wdata;
    if (re) rdata <= ram[addr];
  end

  initial begin
    clk = 1'b0;
    forever #5 clk = ~clk;
  end

  initial begin : stim
    integer n;
    for (n = 0; n < 4096; n = n + 1) ram[n] = 8'h00;
    ram[0] = {`OP_LDA, 4'b0000};
    ram[1] = 8'h05;
    ram[2] = {`OP_ADD, 4'b0000};
    ram[3] = 8'h03;
    ram[4] = {`OP_STA, 4'b0001};
    ram[5] = 8'h80;
    ram[6] = {`OP_HLT, 4'b0000};
    rst = 1'b1;
    irq = 1'b0;
    #12 rst = 1'b0;
    wait (halted);
    if (ram[12'h080] !== 8'h08) $display("FAIL: %h", ram[12'h080]);
    $finish;
  end
endmodule
