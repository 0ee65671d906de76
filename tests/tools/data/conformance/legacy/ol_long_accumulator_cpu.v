// mode: v95
// An accumulator machine of the old kind: eight-bit data, a 256-word memory loaded with
// $readmemh from a file the bench writes first, a two-phase fetch and execute loop, and a
// bench that checks the result the program leaves in memory.
`define OL_OP_HLT 4'h0
`define OL_OP_LDA 4'h1
`define OL_OP_STA 4'h2
`define OL_OP_ADD 4'h3
`define OL_OP_SUB 4'h4
`define OL_OP_AND 4'h5
`define OL_OP_JMP 4'h6
`define OL_OP_JZ  4'h7
`define OL_OP_SHL 4'h8
`define OL_OP_OUT 4'h9
`define OL_OP_LDI 4'hA
module ol_cpu_alu (op, a, b, y, zero, carry);
  input [3:0] op;
  input [7:0] a, b;
  output [7:0] y;
  output zero, carry;
  reg [7:0] y;
  reg carry;
  wire zero;
  assign zero = (y == 8'h00);
  always @(op or a or b) begin
    carry = 1'b0;
    case (op)
      `OL_OP_ADD: {carry, y} = a + b;
      `OL_OP_SUB: {carry, y} = {1'b0, a} - {1'b0, b};
      `OL_OP_AND: y = a & b;
      `OL_OP_SHL: {carry, y} = {a, 1'b0};
      `OL_OP_LDA, `OL_OP_LDI: y = b;
      default: y = a;
    endcase
  end
endmodule
module ol_cpu_core (clk, reset, mem_addr, mem_rdata, mem_wdata, mem_we, halted, out_port, out_strobe);
  input clk, reset;
  output [7:0] mem_addr;
  input [7:0] mem_rdata;
  output [7:0] mem_wdata;
  output mem_we;
  output halted;
  output [7:0] out_port;
  output out_strobe;
  reg [7:0] mem_addr, mem_wdata, out_port;
  reg mem_we, halted, out_strobe;
  reg [7:0] pc, acc, ir, operand;
  reg [2:0] phase;
  reg zflag, cflag;
  wire [7:0] alu_y;
  wire alu_zero, alu_carry;
  parameter FETCH_OP = 3'd0, FETCH_ARG = 3'd1, READ = 3'd2, EXECUTE = 3'd3, WRITE = 3'd4, STOP = 3'd5;
  ol_cpu_alu alu (ir[7:4], acc, operand, alu_y, alu_zero, alu_carry);
  task next_op;
    begin
      mem_addr = pc;
      phase = FETCH_OP;
    end
  endtask
  function needs_memory;
    input [3:0] op;
    needs_memory = (op == `OL_OP_LDA) || (op == `OL_OP_ADD) || (op == `OL_OP_SUB) || (op == `OL_OP_AND);
  endfunction
  always @(posedge clk or posedge reset) begin
    if (reset) begin
      pc = 0;
      acc = 0;
      ir = 0;
      operand = 0;
      zflag = 0;
      cflag = 0;
      mem_we = 0;
      halted = 0;
      out_strobe = 0;
      out_port = 0;
      mem_wdata = 0;
      next_op;
    end else begin
      mem_we = 0;
      out_strobe = 0;
      case (phase)
        FETCH_OP: begin
          ir = mem_rdata;
          pc = pc + 1;
          if (ir[7:4] == `OL_OP_HLT) phase = STOP;
          else if (ir[7:4] == `OL_OP_SHL || ir[7:4] == `OL_OP_OUT) phase = EXECUTE;
          else begin
            mem_addr = pc;
            phase = FETCH_ARG;
          end
        end
        FETCH_ARG: begin
          operand = mem_rdata;
          pc = pc + 1;
          if (needs_memory(ir[7:4])) begin
            mem_addr = operand;
            phase = READ;
          end else phase = EXECUTE;
        end
        READ: begin
          operand = mem_rdata;
          phase = EXECUTE;
        end
        EXECUTE: begin
          case (ir[7:4])
            `OL_OP_LDA, `OL_OP_LDI, `OL_OP_ADD, `OL_OP_SUB, `OL_OP_AND, `OL_OP_SHL: begin
              acc = alu_y;
              zflag = alu_zero;
              cflag = alu_carry;
              next_op;
            end
            `OL_OP_STA: begin
              mem_addr = operand;
              mem_wdata = acc;
              mem_we = 1;
              phase = WRITE;
            end
            `OL_OP_JMP: begin
              pc = operand;
              next_op;
            end
            `OL_OP_JZ: begin
              if (zflag) pc = operand;
              next_op;
            end
            `OL_OP_OUT: begin
              out_port = acc;
              out_strobe = 1;
              next_op;
            end
            default: begin
              $display("FAILED unknown opcode %h at %h", ir, pc - 1);
              phase = STOP;
            end
          endcase
        end
        WRITE: next_op;
        STOP: halted = 1;
        default: phase = STOP;
      endcase
    end
  end
endmodule
module ol_cpu_memory (clk, addr, wdata, we, rdata);
  parameter FILE = "ol_cpu_program.hex";
  input clk;
  input [7:0] addr, wdata;
  input we;
  output [7:0] rdata;
  reg [7:0] words [0:255];
  integer i;
  assign rdata = words[addr];
  always @(posedge clk)
    if (we) words[addr] <= wdata;
  task load;
    begin
      for (i = 0; i < 256; i = i + 1) words[i] = 8'h00;
      $readmemh(FILE, words);
    end
  endtask
endmodule
module ol_cpu_bench;
  reg clk, reset;
  wire [7:0] addr, wdata, rdata, out_port;
  wire we, halted, out_strobe;
  integer fd, cycles, outputs;
  ol_cpu_core core (clk, reset, addr, rdata, wdata, we, halted, out_port, out_strobe);
  ol_cpu_memory #("ol_cpu_program.hex") mem (clk, addr, wdata, we, rdata);
  always #5 clk = ~clk;
  always @(posedge clk) if (out_strobe) begin
    outputs = outputs + 1;
    $display("out %d", out_port);
  end
  // Sum 5 + 4 + 3 + 2 + 1 into the word at 0x80: a counter at 0x81 counts down to zero.
  task write_program;
    begin
      fd = $fopen("ol_cpu_program.hex");
      $fdisplay(fd, "// address 00: program");
      $fdisplay(fd, "A0 05 20 81");          // LDI 5; STA counter
      $fdisplay(fd, "A0 00 20 80");          // LDI 0; STA sum
      $fdisplay(fd, "10 80 30 81 20 80");    // loop: LDA sum; ADD counter; STA sum
      $fdisplay(fd, "10 81 40 82 20 81");    // LDA counter; SUB one; STA counter
      $fdisplay(fd, "70 1E 60 08");          // JZ done; JMP loop
      $fdisplay(fd, "@1E");
      $fdisplay(fd, "10 80 90 00");          // done: LDA sum; OUT; HLT
      $fdisplay(fd, "@82 01");
      $fclose(fd);
    end
  endtask
  initial begin
    clk = 0;
    reset = 1;
    outputs = 0;
    write_program;
    mem.load;
    #12 reset = 0;
    cycles = 0;
    while (!halted && cycles < 1000) begin
      @(posedge clk);
      cycles = cycles + 1;
    end
    if (!halted) $display("FAILED did not halt");
    else if (mem.words[8'h80] !== 8'd15) $display("FAILED sum %d", mem.words[8'h80]);
    else if (outputs !== 1 || out_port !== 8'd15) $display("FAILED output port");
    else $display("PASSED");
    $finish;
  end
endmodule
