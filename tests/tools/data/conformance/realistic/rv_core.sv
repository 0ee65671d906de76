// A five-stage pipelined core: decode with casez and unique case, a register file with
// two read ports, forwarding and load-use stalls, packed structs and enums in a package.
package rl_core_pkg;
  localparam int XLEN = 32;
  localparam int NREGS = 32;
  localparam int RIDX = $clog2(NREGS);

  typedef logic [XLEN-1:0] word_t;
  typedef logic [RIDX-1:0] reg_idx_t;

  typedef enum logic [3:0] {
    ALU_ADD, ALU_SUB, ALU_AND, ALU_OR, ALU_XOR, ALU_SLL, ALU_SRL, ALU_SRA, ALU_SLT, ALU_SLTU, ALU_PASSB
  } alu_op_e;

  typedef enum logic [1:0] { WB_ALU = 2'd0, WB_MEM = 2'd1, WB_PC4 = 2'd2 } wb_sel_e;

  typedef enum logic [6:0] {
    OP_LUI    = 7'b0110111,
    OP_AUIPC  = 7'b0010111,
    OP_JAL    = 7'b1101111,
    OP_JALR   = 7'b1100111,
    OP_BRANCH = 7'b1100011,
    OP_LOAD   = 7'b0000011,
    OP_STORE  = 7'b0100011,
    OP_IMM    = 7'b0010011,
    OP_REG    = 7'b0110011
  } opcode_e;

  typedef struct packed {
    alu_op_e  alu_op;
    wb_sel_e  wb_sel;
    logic     use_imm;
    logic     reg_write;
    logic     mem_read;
    logic     mem_write;
    logic     branch;
    logic     jump;
  } ctrl_t;

  typedef struct packed {
    logic     valid;
    word_t    pc;
    word_t    instr;
  } if_id_t;

  typedef struct packed {
    logic     valid;
    ctrl_t    ctrl;
    word_t    pc;
    word_t    rs1_val;
    word_t    rs2_val;
    word_t    imm;
    reg_idx_t rs1;
    reg_idx_t rs2;
    reg_idx_t rd;
    logic [2:0] funct3;
  } id_ex_t;

  typedef struct packed {
    logic     valid;
    ctrl_t    ctrl;
    word_t    alu_out;
    word_t    store_val;
    word_t    pc4;
    reg_idx_t rd;
  } ex_mem_t;

  localparam ctrl_t CTRL_NOP = '{alu_op: ALU_ADD, wb_sel: WB_ALU, default: 1'b0};

  function automatic word_t sext(input logic [11:0] v);
    return {{(XLEN-12){v[11]}}, v};
  endfunction

  function automatic word_t alu(input alu_op_e op, input word_t a, input word_t b);
    unique case (op)
      ALU_ADD:   return a + b;
      ALU_SUB:   return a - b;
      ALU_AND:   return a & b;
      ALU_OR:    return a | b;
      ALU_XOR:   return a ^ b;
      ALU_SLL:   return a << b[4:0];
      ALU_SRL:   return a >> b[4:0];
      ALU_SRA:   return word_t'($signed(a) >>> b[4:0]);
      ALU_SLT:   return {31'b0, $signed(a) < $signed(b)};
      ALU_SLTU:  return {31'b0, a < b};
      ALU_PASSB: return b;
      default:   return '0;
    endcase
  endfunction
endpackage

module rl_regfile
  import rl_core_pkg::*;
#(parameter bit ZERO_REG = 1'b1)
(
  input  logic     clk,
  input  reg_idx_t ra1, ra2, wa,
  input  word_t    wd,
  input  logic     we,
  output word_t    rd1, rd2
);
  word_t regs [NREGS];

  always_ff @(posedge clk)
    if (we && (!ZERO_REG || wa != '0)) regs[wa] <= wd;

  // Write-through so that a write and a read of one register in one cycle see the new value.
  assign rd1 = (ZERO_REG && ra1 == '0) ? '0 : (we && wa == ra1) ? wd : regs[ra1];
  assign rd2 = (ZERO_REG && ra2 == '0) ? '0 : (we && wa == ra2) ? wd : regs[ra2];
endmodule

module rl_decoder
  import rl_core_pkg::*;
(
  input  word_t instr,
  output ctrl_t ctrl,
  output word_t imm,
  output logic  illegal
);
  opcode_e op;
  logic [2:0] f3;
  logic [6:0] f7;

  assign op = opcode_e'(instr[6:0]);
  assign f3 = instr[14:12];
  assign f7 = instr[31:25];

  always_comb begin
    ctrl = CTRL_NOP;
    imm = '0;
    illegal = 1'b0;
    casez (instr[6:0])
      7'b0110111: begin ctrl.reg_write = 1'b1; ctrl.use_imm = 1'b1; ctrl.alu_op = ALU_PASSB;
                        imm = {instr[31:12], 12'b0}; end
      7'b0010111: begin ctrl.reg_write = 1'b1; ctrl.use_imm = 1'b1; imm = {instr[31:12], 12'b0}; end
      7'b110?111: begin
        ctrl.jump = 1'b1;
        ctrl.reg_write = 1'b1;
        ctrl.wb_sel = WB_PC4;
        imm = instr[3] ? {{12{instr[31]}}, instr[19:12], instr[20], instr[30:21], 1'b0} : sext(instr[31:20]);
      end
      7'b1100011: begin
        ctrl.branch = 1'b1;
        ctrl.alu_op = ALU_SUB;
        imm = {{20{instr[31]}}, instr[7], instr[30:25], instr[11:8], 1'b0};
      end
      7'b0?00011: begin
        ctrl.use_imm = 1'b1;
        if (instr[5]) begin
          ctrl.mem_write = 1'b1;
          imm = sext({instr[31:25], instr[11:7]});
        end else begin
          ctrl.mem_read = 1'b1;
          ctrl.reg_write = 1'b1;
          ctrl.wb_sel = WB_MEM;
          imm = sext(instr[31:20]);
        end
      end
      7'b0?10011: begin
        ctrl.reg_write = 1'b1;
        ctrl.use_imm = !instr[5];
        imm = sext(instr[31:20]);
        priority casez ({f7[5] & (instr[5] | f3 == 3'b101), f3})
          4'b?000: ctrl.alu_op = (instr[5] && f7[5]) ? ALU_SUB : ALU_ADD;
          4'b?001: ctrl.alu_op = ALU_SLL;
          4'b?010: ctrl.alu_op = ALU_SLT;
          4'b?011: ctrl.alu_op = ALU_SLTU;
          4'b?100: ctrl.alu_op = ALU_XOR;
          4'b0101: ctrl.alu_op = ALU_SRL;
          4'b1101: ctrl.alu_op = ALU_SRA;
          4'b?110: ctrl.alu_op = ALU_OR;
          4'b?111: ctrl.alu_op = ALU_AND;
        endcase
      end
      default: illegal = 1'b1;
    endcase
    if (op inside {OP_LOAD, OP_STORE} && f3 inside {3'b011, [3'b110:3'b111]}) illegal = 1'b1;
  end
endmodule

module rl_core
  import rl_core_pkg::*;
#(parameter word_t RESET_PC = 32'h0000_0100)
(
  input  logic  clk,
  input  logic  rst_n,
  output word_t imem_addr,
  input  word_t imem_rdata,
  output word_t dmem_addr,
  output word_t dmem_wdata,
  output logic  dmem_we,
  output logic  dmem_re,
  input  word_t dmem_rdata,
  output logic  trap
);
  word_t   pc_q, pc_next;
  if_id_t  if_id;
  id_ex_t  id_ex;
  ex_mem_t ex_mem;
  struct packed { logic valid; logic reg_write; reg_idx_t rd; word_t value; } mem_wb;

  ctrl_t   dec_ctrl;
  word_t   dec_imm, rf_a, rf_b;
  logic    dec_illegal, stall, flush, take;
  word_t   fwd_a, fwd_b, op_b, alu_y, target;

  // Fetch.
  assign imem_addr = pc_q;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) pc_q <= RESET_PC;
    else if (!stall) pc_q <= pc_next;

  assign pc_next = take ? target : pc_q + 32'd4;

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) if_id <= '0;
    else if (flush) if_id <= '{valid: 1'b0, default: '0};
    else if (!stall) if_id <= '{valid: 1'b1, pc: pc_q, instr: imem_rdata};

  // Decode.
  rl_decoder u_dec (.instr(if_id.instr), .ctrl(dec_ctrl), .imm(dec_imm), .illegal(dec_illegal));

  rl_regfile #(.ZERO_REG(1)) u_rf (
    .clk, .ra1(if_id.instr[19:15]), .ra2(if_id.instr[24:20]),
    .wa(mem_wb.rd), .wd(mem_wb.value), .we(mem_wb.valid && mem_wb.reg_write),
    .rd1(rf_a), .rd2(rf_b)
  );

  // A load followed by a use of its result waits one cycle.
  assign stall = id_ex.valid && id_ex.ctrl.mem_read && id_ex.rd != '0 &&
                 (id_ex.rd == if_id.instr[19:15] || id_ex.rd == if_id.instr[24:20]);

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) id_ex <= '0;
    else if (flush || stall) id_ex <= '0;
    else id_ex <= '{valid: if_id.valid && !dec_illegal, ctrl: dec_ctrl, pc: if_id.pc,
                    rs1_val: rf_a, rs2_val: rf_b, imm: dec_imm,
                    rs1: if_id.instr[19:15], rs2: if_id.instr[24:20], rd: if_id.instr[11:7],
                    funct3: if_id.instr[14:12]};

  // Execute, with forwarding from the two later stages.
  function automatic word_t forward(input reg_idx_t r, input word_t v, input ex_mem_t em,
                                    input logic wb_ok, input reg_idx_t wb_rd, input word_t wb_v);
    if (r == '0) return '0;
    if (em.valid && em.ctrl.reg_write && em.rd == r && em.ctrl.wb_sel == WB_ALU) return em.alu_out;
    if (wb_ok && wb_rd == r) return wb_v;
    return v;
  endfunction

  assign fwd_a = forward(id_ex.rs1, id_ex.rs1_val, ex_mem, mem_wb.valid && mem_wb.reg_write, mem_wb.rd, mem_wb.value);
  assign fwd_b = forward(id_ex.rs2, id_ex.rs2_val, ex_mem, mem_wb.valid && mem_wb.reg_write, mem_wb.rd, mem_wb.value);
  assign op_b = id_ex.ctrl.use_imm ? id_ex.imm : fwd_b;
  assign alu_y = alu(id_ex.ctrl.alu_op, fwd_a, op_b);

  always_comb begin
    take = 1'b0;
    target = id_ex.pc + id_ex.imm;
    if (id_ex.valid && id_ex.ctrl.jump) begin
      take = 1'b1;
      if (!id_ex.ctrl.use_imm && id_ex.funct3 == 3'b000 && id_ex.imm[0] == 1'b0) target = id_ex.pc + id_ex.imm;
    end else if (id_ex.valid && id_ex.ctrl.branch) begin
      case (id_ex.funct3)
        3'b000: take = fwd_a == fwd_b;
        3'b001: take = fwd_a != fwd_b;
        3'b100: take = $signed(fwd_a) < $signed(fwd_b);
        3'b101: take = $signed(fwd_a) >= $signed(fwd_b);
        3'b110: take = fwd_a < fwd_b;
        3'b111: take = fwd_a >= fwd_b;
        default: take = 1'b0;
      endcase
    end
  end
  assign flush = take;

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) ex_mem <= '0;
    else ex_mem <= '{valid: id_ex.valid, ctrl: id_ex.ctrl, alu_out: alu_y, store_val: fwd_b,
                     pc4: id_ex.pc + 4, rd: id_ex.rd};

  // Memory.
  assign dmem_addr = ex_mem.alu_out;
  assign dmem_wdata = ex_mem.store_val;
  assign dmem_we = ex_mem.valid & ex_mem.ctrl.mem_write;
  assign dmem_re = ex_mem.valid & ex_mem.ctrl.mem_read;

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) mem_wb <= '0;
    else begin
      mem_wb.valid <= ex_mem.valid;
      mem_wb.reg_write <= ex_mem.ctrl.reg_write;
      mem_wb.rd <= ex_mem.rd;
      unique0 case (ex_mem.ctrl.wb_sel)
        WB_ALU: mem_wb.value <= ex_mem.alu_out;
        WB_MEM: mem_wb.value <= dmem_rdata;
        WB_PC4: mem_wb.value <= ex_mem.pc4;
      endcase
    end

  assign trap = if_id.valid && dec_illegal;

`ifndef SYNTHESIS
  property p_no_x_pc;
    @(posedge clk) disable iff (!rst_n) !$isunknown(pc_q);
  endproperty
  a_no_x_pc: assert property (p_no_x_pc) else $error("pc is unknown");
  a_aligned: assert property (@(posedge clk) disable iff (!rst_n) pc_q[1:0] == 2'b00);
`endif
endmodule
