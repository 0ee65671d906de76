// Cores in the styles of small open-source processor and FPGA projects: a multi-cycle core
// with one-hot states, a casez decoder under parallel_case, a task writing the register file
// and option parameters; a true dual-port block RAM of two clocks with byte writes from a
// generate and an initial file or zero fill; taps read by name from an instance's generate
// blocks.

// A multi-cycle core: one-hot states, a casez decoder, a task for register writes.
module mini_core #(
  parameter [0:0] ENABLE_COUNTERS = 1,
  parameter [0:0] ENABLE_REGS_16_31 = 1,
  parameter [31:0] PROGADDR_RESET = 32'h0000_0000,
  parameter [31:0] STACKADDR = 32'hffff_ffff
) (
  input clk, resetn,
  output reg mem_valid, output reg mem_instr, input mem_ready,
  output reg [31:0] mem_addr, output reg [31:0] mem_wdata, output reg [3:0] mem_wstrb,
  input [31:0] mem_rdata,
  output reg trap
);
  localparam integer regfile_size = ENABLE_REGS_16_31 ? 32 : 16;
  localparam integer regindex_bits = ENABLE_REGS_16_31 ? 5 : 4;
  localparam [7:0] cpu_state_trap   = 8'b10000000;
  localparam [7:0] cpu_state_fetch  = 8'b01000000;
  localparam [7:0] cpu_state_exec   = 8'b00001000;
  localparam [7:0] cpu_state_stmem  = 8'b00000010;
  localparam [7:0] cpu_state_ldmem  = 8'b00000001;
  reg [7:0] cpu_state;
  reg [31:0] reg_pc, reg_op1, reg_op2, reg_out;
  reg [63:0] count_cycle, count_instr;
  reg [31:0] cpuregs [0:regfile_size-1];
  reg [31:0] insn;
  reg [regindex_bits-1:0] latched_rd;
  reg instr_lui, instr_auipc, instr_jal, instr_addi, instr_add, instr_sub, instr_lw, instr_sw, instr_beq, instr_bne, instr_rdcycle, instr_xori, instr_slli;
  wire [31:0] imm_i = {{20{insn[31]}}, insn[31:20]};
  wire [31:0] imm_s = {{20{insn[31]}}, insn[31:25], insn[11:7]};
  wire [31:0] imm_b = {{19{insn[31]}}, insn[31], insn[7], insn[30:25], insn[11:8], 1'b0};
  wire [31:0] imm_j = {{11{insn[31]}}, insn[31], insn[19:12], insn[20], insn[30:21], 1'b0};
  wire [31:0] rs1v = insn[19:15] == 0 ? 32'd0 : cpuregs[insn[15+:regindex_bits]];
  wire [31:0] rs2v = insn[24:20] == 0 ? 32'd0 : cpuregs[insn[20+:regindex_bits]];
  always @* begin
    {instr_lui, instr_auipc, instr_jal} = 3'b000;
    {instr_addi, instr_add, instr_sub, instr_lw, instr_sw, instr_beq, instr_bne, instr_rdcycle, instr_xori, instr_slli} = 0;
    (* parallel_case *)
    casez ({insn[31:25], insn[14:12], insn[6:0]})
      17'b???????_???_0110111: instr_lui = 1;
      17'b???????_???_0010111: instr_auipc = 1;
      17'b???????_???_1101111: instr_jal = 1;
      17'b???????_000_0010011: instr_addi = 1;
      17'b???????_100_0010011: instr_xori = 1;
      17'b0000000_001_0010011: instr_slli = 1;
      17'b0000000_000_0110011: instr_add = 1;
      17'b0100000_000_0110011: instr_sub = 1;
      17'b???????_010_0000011: instr_lw = 1;
      17'b???????_010_0100011: instr_sw = 1;
      17'b???????_000_1100011: instr_beq = 1;
      17'b???????_001_1100011: instr_bne = 1;
      17'b???????_010_1110011: instr_rdcycle = ENABLE_COUNTERS;
      default: ;
    endcase
  end
  task write_rd;
    input [31:0] value;
    begin
      if (latched_rd != 0) cpuregs[latched_rd] <= value;
    end
  endtask
  integer i;
  always @(posedge clk) begin
    if (ENABLE_COUNTERS) count_cycle <= resetn ? count_cycle + 1 : 0;
    trap <= 0;
    if (!resetn) begin
      reg_pc <= PROGADDR_RESET;
      cpu_state <= cpu_state_fetch;
      mem_valid <= 0; mem_instr <= 0; mem_wstrb <= 0; mem_addr <= 0; mem_wdata <= 0;
      count_instr <= 0;
      insn <= 0; latched_rd <= 0;
    end else
    (* parallel_case, full_case *)
    case (cpu_state)
      cpu_state_trap: trap <= 1;
      cpu_state_fetch: begin
        mem_valid <= 1; mem_instr <= 1; mem_addr <= reg_pc; mem_wstrb <= 0;
        if (mem_valid && mem_ready) begin
          mem_valid <= 0;
          insn <= mem_rdata;
          latched_rd <= mem_rdata[7+:regindex_bits];
          cpu_state <= cpu_state_exec;
        end
      end
      cpu_state_exec: begin
        count_instr <= count_instr + 1;
        reg_pc <= reg_pc + 4;
        cpu_state <= cpu_state_fetch;
        if (instr_lui) write_rd({insn[31:12], 12'b0});
        else if (instr_auipc) write_rd(reg_pc + {insn[31:12], 12'b0});
        else if (instr_jal) begin write_rd(reg_pc + 4); reg_pc <= reg_pc + imm_j; end
        else if (instr_addi) write_rd(rs1v + imm_i);
        else if (instr_xori) write_rd(rs1v ^ imm_i);
        else if (instr_slli) write_rd(rs1v << insn[24:20]);
        else if (instr_add) write_rd(rs1v + rs2v);
        else if (instr_sub) write_rd(rs1v - rs2v);
        else if (instr_rdcycle) write_rd(insn[27] ? count_instr[31:0] : count_cycle[31:0]);
        else if (instr_beq || instr_bne) begin
          if ((rs1v == rs2v) ^ instr_bne) reg_pc <= reg_pc + imm_b;
        end else if (instr_lw) begin
          mem_valid <= 1; mem_instr <= 0; mem_addr <= rs1v + imm_i; cpu_state <= cpu_state_ldmem;
        end else if (instr_sw) begin
          mem_valid <= 1; mem_instr <= 0; mem_addr <= rs1v + imm_s; mem_wdata <= rs2v; mem_wstrb <= 4'hf; cpu_state <= cpu_state_stmem;
        end else cpu_state <= cpu_state_trap;
      end
      cpu_state_ldmem: if (mem_ready) begin mem_valid <= 0; write_rd(mem_rdata); cpu_state <= cpu_state_fetch; end
      cpu_state_stmem: if (mem_ready) begin mem_valid <= 0; mem_wstrb <= 0; cpu_state <= cpu_state_fetch; end
    endcase
  end
endmodule

// A true dual-port block RAM: two clocks, byte writes from a generate, an initial fill.
module tdp_bram #(parameter NB_COL = 4, parameter COL_WIDTH = 8, parameter RAM_DEPTH = 16, parameter INIT_FILE = "") (
  input clka, input clkb,
  input [$clog2(RAM_DEPTH)-1:0] addra, input [$clog2(RAM_DEPTH)-1:0] addrb,
  input [NB_COL*COL_WIDTH-1:0] dina, input [NB_COL*COL_WIDTH-1:0] dinb,
  input [NB_COL-1:0] wea, input web, input ena, input enb,
  output [NB_COL*COL_WIDTH-1:0] douta, output [NB_COL*COL_WIDTH-1:0] doutb);
  (* ram_style = "block" *) reg [NB_COL*COL_WIDTH-1:0] BRAM [RAM_DEPTH-1:0];
  reg [NB_COL*COL_WIDTH-1:0] ram_data_a = {NB_COL*COL_WIDTH{1'b0}};
  reg [NB_COL*COL_WIDTH-1:0] ram_data_b = {NB_COL*COL_WIDTH{1'b0}};
  generate
    if (INIT_FILE != "") begin: use_init_file
      initial $readmemh(INIT_FILE, BRAM, 0, RAM_DEPTH-1);
    end else begin: init_bram_to_zero
      integer ram_index;
      initial
        for (ram_index = 0; ram_index < RAM_DEPTH; ram_index = ram_index + 1)
          BRAM[ram_index] = {(NB_COL*COL_WIDTH){1'b0}};
    end
  endgenerate
  always @(posedge clka)
    if (ena) ram_data_a <= BRAM[addra];
  generate
  genvar i;
     for (i = 0; i < NB_COL; i = i+1) begin: byte_write
       always @(posedge clka)
         if (ena)
           if (wea[i])
             BRAM[addra][(i+1)*COL_WIDTH-1:i*COL_WIDTH] <= dina[(i+1)*COL_WIDTH-1:i*COL_WIDTH];
      end
  endgenerate
  always @(posedge clkb)
    if (enb) begin
      if (web) BRAM[addrb] <= dinb;
      ram_data_b <= BRAM[addrb];
    end
  assign douta = ram_data_a;
  assign doutb = ram_data_b;
endmodule

// Taps read by hierarchical names into the generate blocks of an instance.
module tap_chain #(parameter N = 3) (input clk, input [N-1:0] d, output [N-1:0] q);
  genvar i;
  generate for (i = 0; i < N; i = i + 1) begin : g
    reg r;
    always @(posedge clk) r <= d[i];
    assign q[i] = r;
  end endgenerate
endmodule

module tap_top (input clk, input [3:0] d, output [3:0] q, output tap, output tap2);
  tap_chain #(.N(4)) u_chain (.clk(clk), .d(d), .q(q));
  assign tap = u_chain.g[2].r;
  assign tap2 = tap_top.u_chain.g[0].r ^ u_chain.q[1];
endmodule
