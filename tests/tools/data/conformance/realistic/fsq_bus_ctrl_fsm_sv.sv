// Control FSMs of a small memory-bus engine: a 25-state encoded controller with default
// assignments and nested case, a one-hot sequencer indexed by localparam bit positions, and
// an instruction decoder over casez patterns.
module fsq_bus_ctrl #(
  parameter int unsigned BURST_W = 4,
  parameter int unsigned TIMEOUT = 255
) (
  input  logic               clk,
  input  logic               rst_n,
  input  logic               req_valid,
  input  logic               req_write,
  input  logic [BURST_W-1:0] req_len,
  input  logic               req_lock,
  output logic               req_ready,
  output logic               cmd_valid,
  output logic [2:0]         cmd_op,
  input  logic               cmd_ready,
  input  logic               rsp_valid,
  input  logic               rsp_err,
  output logic               wdata_pop,
  output logic               rdata_push,
  output logic               busy,
  output logic               error,
  output logic [4:0]         state_dbg
);
  typedef enum logic [4:0] {
    S_RESET       = 5'd0,
    S_IDLE        = 5'd1,
    S_DECODE      = 5'd2,
    S_LOCK_REQ    = 5'd3,
    S_LOCK_WAIT   = 5'd4,
    S_ACT         = 5'd5,
    S_ACT_WAIT    = 5'd6,
    S_WR_CMD      = 5'd7,
    S_WR_DATA     = 5'd8,
    S_WR_NEXT     = 5'd9,
    S_WR_LAST     = 5'd10,
    S_WR_RESP     = 5'd11,
    S_RD_CMD      = 5'd12,
    S_RD_WAIT     = 5'd13,
    S_RD_DATA     = 5'd14,
    S_RD_NEXT     = 5'd15,
    S_RD_LAST     = 5'd16,
    S_PRECHARGE   = 5'd17,
    S_PRE_WAIT    = 5'd18,
    S_UNLOCK      = 5'd19,
    S_REFRESH     = 5'd20,
    S_REF_WAIT    = 5'd21,
    S_ERR_FLUSH   = 5'd22,
    S_ERR_REPORT  = 5'd23,
    S_HALT        = 5'd24
  } state_e;

  typedef enum logic [2:0] {OP_NOP, OP_ACT, OP_WR, OP_RD, OP_PRE, OP_REF, OP_LCK, OP_ULK} op_e;

  state_e state_q, state_d;
  logic [BURST_W-1:0] beat_q, beat_d;
  logic [$clog2(TIMEOUT+1)-1:0] timer_q, timer_d;
  logic [9:0] refresh_cnt_q;
  logic       refresh_due;
  logic       write_q, write_d;
  logic       lock_q, lock_d;
  logic       err_q, err_d;
  logic       timed_out;

  assign timed_out   = timer_q == TIMEOUT[$bits(timer_q)-1:0];
  assign refresh_due = &refresh_cnt_q;

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      state_q <= S_RESET;
      beat_q  <= '0;
      timer_q <= '0;
      write_q <= 1'b0;
      lock_q  <= 1'b0;
      err_q   <= 1'b0;
    end else begin
      state_q <= state_d;
      beat_q  <= beat_d;
      timer_q <= timer_d;
      write_q <= write_d;
      lock_q  <= lock_d;
      err_q   <= err_d;
    end
  end

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) refresh_cnt_q <= '0;
    else if (state_q == S_REFRESH) refresh_cnt_q <= '0;
    else if (!refresh_due) refresh_cnt_q <= refresh_cnt_q + 10'd1;

  always_comb begin
    // Defaults: hold, count the wait timer, drive nothing.
    state_d    = state_q;
    beat_d     = beat_q;
    timer_d    = timed_out ? timer_q : timer_q + 1'b1;
    write_d    = write_q;
    lock_d     = lock_q;
    err_d      = err_q;
    req_ready  = 1'b0;
    cmd_valid  = 1'b0;
    cmd_op     = OP_NOP;
    wdata_pop  = 1'b0;
    rdata_push = 1'b0;

    unique case (state_q)
      S_RESET: state_d = S_IDLE;
      S_IDLE: begin
        timer_d = '0;
        if (refresh_due) state_d = S_REFRESH;
        else if (req_valid) begin
          req_ready = 1'b1;
          write_d   = req_write;
          lock_d    = req_lock;
          beat_d    = req_len;
          state_d   = S_DECODE;
        end
      end
      S_DECODE: state_d = lock_q ? S_LOCK_REQ : S_ACT;
      S_LOCK_REQ: begin
        cmd_valid = 1'b1;
        cmd_op    = OP_LCK;
        if (cmd_ready) state_d = S_LOCK_WAIT;
      end
      S_LOCK_WAIT:
        if (rsp_valid) state_d = rsp_err ? S_ERR_FLUSH : S_ACT;
        else if (timed_out) state_d = S_ERR_FLUSH;
      S_ACT: begin
        cmd_valid = 1'b1;
        cmd_op    = OP_ACT;
        if (cmd_ready) begin
          timer_d = '0;
          state_d = S_ACT_WAIT;
        end
      end
      S_ACT_WAIT:
        if (timer_q >= 3) state_d = write_q ? S_WR_CMD : S_RD_CMD;
      S_WR_CMD, S_RD_CMD: begin
        cmd_valid = 1'b1;
        cmd_op    = write_q ? OP_WR : OP_RD;
        if (cmd_ready)
          unique case ({write_q, beat_q == '0})
            2'b11: state_d = S_WR_LAST;
            2'b10: state_d = S_WR_DATA;
            2'b01: state_d = S_RD_LAST;
            2'b00: state_d = S_RD_WAIT;
          endcase
      end
      S_WR_DATA: begin
        wdata_pop = 1'b1;
        beat_d    = beat_q - 1'b1;
        state_d   = S_WR_NEXT;
      end
      S_WR_NEXT: state_d = (beat_q == '0) ? S_WR_LAST : S_WR_DATA;
      S_WR_LAST: begin
        wdata_pop = 1'b1;
        timer_d   = '0;
        state_d   = S_WR_RESP;
      end
      S_WR_RESP:
        if (rsp_valid) begin
          err_d   = rsp_err;
          state_d = rsp_err ? S_ERR_FLUSH : S_PRECHARGE;
        end else if (timed_out) state_d = S_ERR_FLUSH;
      S_RD_WAIT:
        if (rsp_valid) state_d = S_RD_DATA;
        else if (timed_out) state_d = S_ERR_FLUSH;
      S_RD_DATA: begin
        rdata_push = 1'b1;
        beat_d     = beat_q - 1'b1;
        state_d    = S_RD_NEXT;
      end
      S_RD_NEXT: begin
        case (beat_q)
          '0:      state_d = S_RD_LAST;
          default: state_d = rsp_valid ? S_RD_DATA : S_RD_WAIT;
        endcase
      end
      S_RD_LAST:
        if (rsp_valid) begin
          rdata_push = 1'b1;
          state_d    = S_PRECHARGE;
        end
      S_PRECHARGE: begin
        cmd_valid = 1'b1;
        cmd_op    = OP_PRE;
        if (cmd_ready) begin
          timer_d = '0;
          state_d = S_PRE_WAIT;
        end
      end
      S_PRE_WAIT: if (timer_q >= 2) state_d = lock_q ? S_UNLOCK : S_IDLE;
      S_UNLOCK: begin
        cmd_valid = 1'b1;
        cmd_op    = OP_ULK;
        if (cmd_ready) begin
          lock_d  = 1'b0;
          state_d = S_IDLE;
        end
      end
      S_REFRESH: begin
        cmd_valid = 1'b1;
        cmd_op    = OP_REF;
        if (cmd_ready) begin
          timer_d = '0;
          state_d = S_REF_WAIT;
        end
      end
      S_REF_WAIT: if (timer_q >= 7) state_d = S_IDLE;
      S_ERR_FLUSH: begin
        err_d   = 1'b1;
        beat_d  = '0;
        state_d = S_ERR_REPORT;
      end
      S_ERR_REPORT: state_d = lock_q ? S_UNLOCK : S_HALT;
      S_HALT: ;
      default: state_d = S_RESET;
    endcase
  end

  assign busy      = state_q != S_IDLE;
  assign error     = err_q;
  assign state_dbg = state_q;
endmodule

// One-hot sequencer: state bits named by index, next state built bit by bit.
module fsq_onehot_seq (
  input  logic clk,
  input  logic rst_n,
  input  logic go,
  input  logic ack,
  input  logic abort,
  output logic strobe,
  output logic done
);
  localparam int IDLE  = 0;
  localparam int ARM   = 1;
  localparam int FIRE  = 2;
  localparam int WAIT  = 3;
  localparam int RETRY = 4;
  localparam int DONE  = 5;
  localparam int NUM   = 6;

  logic [NUM-1:0] state, next;
  logic [1:0]     retries;

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      state   <= '0;
      state[IDLE] <= 1'b1;
      retries <= '0;
    end else begin
      state <= next;
      if (state[RETRY]) retries <= retries + 2'd1;
      else if (state[IDLE]) retries <= '0;
    end

  always_comb begin
    next = '0;
    unique case (1'b1)
      state[IDLE]:  if (go) next[ARM] = 1'b1; else next[IDLE] = 1'b1;
      state[ARM]:   next[FIRE] = 1'b1;
      state[FIRE]:  next[WAIT] = 1'b1;
      state[WAIT]: begin
        if (abort) next[IDLE] = 1'b1;
        else if (ack) next[DONE] = 1'b1;
        else next[RETRY] = 1'b1;
      end
      state[RETRY]: if (&retries) next[IDLE] = 1'b1; else next[FIRE] = 1'b1;
      state[DONE]:  next[IDLE] = 1'b1;
      default:      next[IDLE] = 1'b1;
    endcase
  end

  assign strobe = state[FIRE];
  assign done   = state[DONE];
endmodule

// Instruction decode over casez patterns of the major opcode and function fields.
module fsq_insn_decode (
  input  logic [31:0] insn,
  output logic [3:0]  alu_op,
  output logic        is_load,
  output logic        is_store,
  output logic        is_branch,
  output logic        is_jump,
  output logic        uses_imm,
  output logic        illegal
);
  typedef enum logic [3:0] {
    ALU_ADD, ALU_SUB, ALU_SLL, ALU_SLT, ALU_SLTU, ALU_XOR, ALU_SRL, ALU_SRA, ALU_OR, ALU_AND,
    ALU_PASS
  } alu_e;

  logic [6:0] opcode;
  logic [2:0] funct3;
  logic [6:0] funct7;
  assign opcode = insn[6:0];
  assign funct3 = insn[14:12];
  assign funct7 = insn[31:25];

  always_comb begin
    alu_op    = ALU_ADD;
    is_load   = 1'b0;
    is_store  = 1'b0;
    is_branch = 1'b0;
    is_jump   = 1'b0;
    uses_imm  = 1'b0;
    illegal   = 1'b0;
    casez (insn)
      32'b???????_?????_?????_???_?????_0110111,  // upper immediate
      32'b???????_?????_?????_???_?????_0010111: begin
        alu_op   = ALU_PASS;
        uses_imm = 1'b1;
      end
      32'b???????_?????_?????_???_?????_1101111: is_jump = 1'b1;
      32'b???????_?????_?????_000_?????_1100111: is_jump = 1'b1;
      32'b???????_?????_?????_01?_?????_1100011: illegal = 1'b1;
      32'b???????_?????_?????_???_?????_1100011: is_branch = 1'b1;
      32'b???????_?????_?????_0??_?????_0000011,
      32'b???????_?????_?????_10?_?????_0000011: begin
        is_load  = 1'b1;
        uses_imm = 1'b1;
      end
      32'b???????_?????_?????_0??_?????_0100011: begin
        is_store = 1'b1;
        uses_imm = 1'b1;
      end
      32'b0?00000_?????_?????_???_?????_0?10011: begin
        uses_imm = !opcode[5];
        case (funct3)
          3'b000: alu_op = (opcode[5] && funct7[5]) ? ALU_SUB : ALU_ADD;
          3'b001: alu_op = ALU_SLL;
          3'b010: alu_op = ALU_SLT;
          3'b011: alu_op = ALU_SLTU;
          3'b100: alu_op = ALU_XOR;
          3'b101: alu_op = funct7[5] ? ALU_SRA : ALU_SRL;
          3'b110: alu_op = ALU_OR;
          3'b111: alu_op = ALU_AND;
        endcase
        if (funct7[5] && !(funct3 inside {3'b000, 3'b101})) illegal = 1'b1;
      end
      32'b???????_?????_?????_???_?????_0001111,
      32'b000000000000_00000_000_00000_1110011,
      32'b000000000001_00000_000_00000_1110011: ;
      default: illegal = 1'b1;
    endcase
  end
endmodule

module fsq_ctrl_top (
  input  logic        clk,
  input  logic        rst_n,
  input  logic [31:0] insn,
  input  logic        req_valid,
  output logic        busy,
  output logic        error,
  output logic        strobe
);
  logic [3:0] alu_op;
  logic       is_load, is_store, is_branch, is_jump, uses_imm, illegal;
  logic       req_ready, cmd_valid, wdata_pop, rdata_push, done;
  logic [2:0] cmd_op;
  logic [4:0] state_dbg;

  fsq_insn_decode u_dec (.*);

  fsq_bus_ctrl #(.BURST_W(3), .TIMEOUT(100)) u_ctrl (
    .clk, .rst_n,
    .req_valid (req_valid & (is_load | is_store)),
    .req_write (is_store),
    .req_len   (insn[9:7]),
    .req_lock  (insn[31] & is_store),
    .req_ready,
    .cmd_valid,
    .cmd_op,
    .cmd_ready (1'b1),
    .rsp_valid (cmd_valid),
    .rsp_err   (illegal),
    .wdata_pop,
    .rdata_push,
    .busy,
    .error,
    .state_dbg
  );

  fsq_onehot_seq u_seq (
    .clk, .rst_n,
    .go    (is_branch | is_jump),
    .ack   (uses_imm),
    .abort (error),
    .strobe,
    .done
  );
endmodule
