// A DRAM-style memory controller: an initialisation sequencer, a bank state machine per bank
// built by generate, a command scheduler with a priority casez over pending requests, timing
// counters from a parameter struct, a refresh timer and a read data return queue.
package dc_pkg;
  typedef struct packed {
    logic [7:0] t_rcd;
    logic [7:0] t_rp;
    logic [7:0] t_ras;
    logic [7:0] t_wr;
    logic [15:0] t_refi;
    logic [7:0] t_rfc;
  } timing_t;

  localparam timing_t DEFAULT_TIMING = '{t_rcd: 8'd3, t_rp: 8'd3, t_ras: 8'd7, t_wr: 8'd4,
                                         t_refi: 16'd780, t_rfc: 8'd26};

  typedef enum logic [3:0] {
    CMD_NOP  = 4'b0111,
    CMD_ACT  = 4'b0011,
    CMD_RD   = 4'b0101,
    CMD_WR   = 4'b0100,
    CMD_PRE  = 4'b0010,
    CMD_REF  = 4'b0001,
    CMD_MRS  = 4'b0000,
    CMD_DESL = 4'b1111
  } cmd_e;

  typedef enum logic [2:0] {
    B_IDLE, B_ACTIVATING, B_ACTIVE, B_READING, B_WRITING, B_PRECHARGING
  } bank_state_e;

  typedef enum logic [3:0] {
    I_POWERUP, I_WAIT, I_PRE_ALL, I_REF1, I_REF2, I_MODE, I_EXT_MODE, I_DONE
  } init_state_e;
endpackage

module dc_init #(parameter int WAIT_CYCLES = 200) (
  input  logic         clk,
  input  logic         rst_n,
  output dc_pkg::cmd_e cmd,
  output logic [12:0]  addr,
  output logic         done
);
  import dc_pkg::*;
  init_state_e state, state_n;
  logic [$clog2(WAIT_CYCLES+1)-1:0] wait_cnt;
  logic [4:0] gap;

  always_comb begin
    state_n = state;
    cmd = CMD_NOP;
    addr = '0;
    unique case (state)
      I_POWERUP: state_n = I_WAIT;
      I_WAIT:    if (wait_cnt == 0) state_n = I_PRE_ALL;
      I_PRE_ALL: begin
        cmd = CMD_PRE;
        addr[10] = 1'b1;
        state_n = I_REF1;
      end
      I_REF1, I_REF2: if (gap == 0) begin
        cmd = CMD_REF;
        state_n = state == I_REF1 ? I_REF2 : I_MODE;
      end
      I_MODE: if (gap == 0) begin
        cmd = CMD_MRS;
        addr = 13'b000_0_00_011_0_011;
        state_n = I_EXT_MODE;
      end
      I_EXT_MODE: begin
        cmd = CMD_MRS;
        addr = 13'h0400;
        state_n = I_DONE;
      end
      I_DONE: ;
      default: state_n = I_POWERUP;
    endcase
  end

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      state <= I_POWERUP;
      wait_cnt <= WAIT_CYCLES;
      gap <= '0;
    end else begin
      state <= state_n;
      if (state == I_WAIT && wait_cnt != 0) wait_cnt <= wait_cnt - 1'b1;
      if (cmd == CMD_REF) gap <= 5'd20;
      else if (gap != 0) gap <= gap - 1'b1;
    end

  assign done = state == I_DONE;
endmodule

module dc_bank #(parameter dc_pkg::timing_t T = dc_pkg::DEFAULT_TIMING) (
  input  logic        clk,
  input  logic        rst_n,
  input  dc_pkg::cmd_e cmd,
  input  logic        selected,
  input  logic [12:0] row,
  output dc_pkg::bank_state_e state,
  output logic        row_open,
  output logic [12:0] open_row,
  output logic        can_act,
  output logic        can_rw,
  output logic        can_pre
);
  import dc_pkg::*;
  logic [7:0] timer, ras_timer;

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      state <= B_IDLE;
      timer <= '0;
      ras_timer <= '0;
      open_row <= '0;
    end else begin
      if (timer != 0) timer <= timer - 1'b1;
      if (ras_timer != 0) ras_timer <= ras_timer - 1'b1;
      case (state)
        B_IDLE:
          if (selected && cmd == CMD_ACT) begin
            state <= B_ACTIVATING;
            timer <= T.t_rcd - 1'b1;
            ras_timer <= T.t_ras;
            open_row <= row;
          end
        B_ACTIVATING: if (timer == 0) state <= B_ACTIVE;
        B_ACTIVE, B_READING, B_WRITING:
          if (selected) begin
            priority case (cmd)
              CMD_RD: state <= B_READING;
              CMD_WR: begin
                state <= B_WRITING;
                timer <= T.t_wr;
              end
              CMD_PRE: begin
                state <= B_PRECHARGING;
                timer <= T.t_rp - 1'b1;
              end
              default: state <= B_ACTIVE;
            endcase
          end else if (state != B_ACTIVE && timer == 0) state <= B_ACTIVE;
        B_PRECHARGING: if (timer == 0) state <= B_IDLE;
        default: state <= B_IDLE;
      endcase
    end
  end

  assign row_open = state inside {B_ACTIVE, B_READING, B_WRITING};
  assign can_act = state == B_IDLE;
  assign can_rw = row_open;
  assign can_pre = row_open && ras_timer == 0 && (state != B_WRITING || timer == 0);
endmodule

module dc_ctrl #(
  parameter int BANKS = 4,
  parameter dc_pkg::timing_t T = dc_pkg::DEFAULT_TIMING,
  parameter int RD_LATENCY = 3
) (
  input  logic        clk,
  input  logic        rst_n,
  input  logic        req_valid,
  input  logic        req_write,
  input  logic [24:0] req_addr,
  input  logic [15:0] req_wdata,
  output logic        req_ready,
  output logic        rsp_valid,
  output logic [15:0] rsp_rdata,
  output dc_pkg::cmd_e dram_cmd,
  output logic [1:0]  dram_ba,
  output logic [12:0] dram_a,
  output logic [15:0] dram_dq_out,
  output logic        dram_dq_oe,
  input  logic [15:0] dram_dq_in
);
  import dc_pkg::*;
  localparam int BW = $clog2(BANKS);

  logic init_done;
  cmd_e init_cmd, sched_cmd;
  logic [12:0] init_addr;
  dc_init #(.WAIT_CYCLES(100)) u_init (.clk, .rst_n, .cmd(init_cmd), .addr(init_addr), .done(init_done));

  wire [BW-1:0] bank = req_addr[9 +: BW];
  wire [12:0]   row = req_addr[24 -: 13];
  wire [8:0]    col = req_addr[8:0];

  bank_state_e bstate [BANKS];
  logic [BANKS-1:0] row_open, can_act, can_rw, can_pre;
  logic [12:0] open_row [BANKS];

  for (genvar b = 0; b < BANKS; b++) begin : g_bank
    dc_bank #(.T(T)) u_bank (.clk, .rst_n, .cmd(sched_cmd), .selected(dram_ba == 2'(b)), .row,
                             .state(bstate[b]), .row_open(row_open[b]), .open_row(open_row[b]),
                             .can_act(can_act[b]), .can_rw(can_rw[b]), .can_pre(can_pre[b]));
  end

  logic [15:0] refi_cnt;
  logic        ref_due, all_idle;
  logic [7:0]  rfc_cnt;
  assign all_idle = &can_act;

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      refi_cnt <= T.t_refi;
      ref_due <= 1'b0;
      rfc_cnt <= '0;
    end else begin
      refi_cnt <= refi_cnt == 0 ? T.t_refi : refi_cnt - 1'b1;
      if (refi_cnt == 0) ref_due <= 1'b1;
      else if (sched_cmd == CMD_REF) ref_due <= 1'b0;
      rfc_cnt <= sched_cmd == CMD_REF ? T.t_rfc : rfc_cnt != 0 ? rfc_cnt - 1'b1 : '0;
    end

  // Bit 3: refresh due, 2: request pending, 1: row hit, 0: row open on the bank.
  logic [3:0] pending;
  assign pending = {ref_due, req_valid && init_done, row_open[bank] && open_row[bank] == row, row_open[bank]};

  always_comb begin
    sched_cmd = CMD_NOP;
    dram_ba = '0;
    dram_a = '0;
    req_ready = 1'b0;
    if (!init_done) begin
      sched_cmd = init_cmd;
      dram_a = init_addr;
    end else if (rfc_cnt == 0)
      priority casez (pending)
        4'b1???: if (all_idle) sched_cmd = CMD_REF;
                 else begin
                   for (int b = 0; b < BANKS; b++)
                     if (can_pre[b]) begin
                       sched_cmd = CMD_PRE;
                       dram_ba = 2'(b);
                       break;
                     end
                 end
        4'b0111: if (can_rw[bank]) begin
                   sched_cmd = req_write ? CMD_WR : CMD_RD;
                   dram_ba = 2'(bank);
                   dram_a = {4'b0, col};
                   req_ready = 1'b1;
                 end
        4'b0101: if (can_pre[bank]) begin
                   sched_cmd = CMD_PRE;
                   dram_ba = 2'(bank);
                 end
        4'b01?0: if (can_act[bank]) begin
                   sched_cmd = CMD_ACT;
                   dram_ba = 2'(bank);
                   dram_a = row;
                 end
        default: ;
      endcase
  end

  assign dram_dq_out = req_wdata;
  assign dram_dq_oe = sched_cmd == CMD_WR;

  logic [RD_LATENCY-1:0] rd_pipe;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) rd_pipe <= '0;
    else rd_pipe <= {rd_pipe[RD_LATENCY-2:0], sched_cmd == CMD_RD};
  assign rsp_valid = rd_pipe[RD_LATENCY-1];
  assign rsp_rdata = dram_dq_in;
endmodule
