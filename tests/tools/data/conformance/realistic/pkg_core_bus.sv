// A microcontroller subsystem in the style of industrial SystemVerilog RTL: packages of
// typedefs, enums and packed structs, a struct-valued module parameter, cells whose data type
// is a type parameter, assertion macros taking arguments, unique and priority decisions, and a
// register bus interface with clocking blocks and modports naming expressions.
`define RL_PC_ASSERT(name, cond, clk, rst) \
  name : assert property (@(posedge clk) disable iff (rst) (cond)) \
    else $error(`"name failed: cond`");
`define RL_PC_ASSERT_KNOWN(name, sig, clk, rst) `RL_PC_ASSERT(name, !$isunknown(sig), clk, rst)
`define RL_PC_FF(q, d, clk, rst_n, init) \
  always_ff @(posedge clk or negedge rst_n) if (!rst_n) q <= init; else q <= d;

package rl_pc_cfg_pkg;
  typedef struct packed {
    int unsigned n_timers;
    int unsigned n_irq;
    bit          has_watchdog;
    logic [31:0] base_addr;
  } soc_cfg_t;

  localparam soc_cfg_t DefaultCfg = '{n_timers: 2, n_irq: 8, has_watchdog: 1'b1, base_addr: 32'h4000_0000};
endpackage

package rl_pc_pkg;
  import rl_pc_cfg_pkg::*;

  typedef logic [31:0] word_t;
  typedef logic [11:0] reg_addr_t;

  typedef enum logic [1:0] {RESP_OK = 2'b00, RESP_EXOK = 2'b01, RESP_SLVERR = 2'b10, RESP_DECERR = 2'b11} resp_e;
  typedef enum logic [2:0] {TM_OFF, TM_ONESHOT, TM_PERIODIC, TM_PWM, TM_CAPTURE} timer_mode_e;

  typedef struct packed {
    logic        en;
    logic        irq_en;
    timer_mode_e mode;
    logic [3:0]  prescale;
    logic [22:0] reserved;
  } timer_ctrl_t;

  typedef struct packed {
    reg_addr_t   addr;
    logic        write;
    logic [3:0]  strb;
    word_t       wdata;
  } reg_req_t;

  typedef struct packed {
    word_t rdata;
    resp_e resp;
  } reg_rsp_t;

  typedef union packed {
    timer_ctrl_t fields;
    word_t       raw;
  } timer_ctrl_u;

  function automatic word_t apply_strobe(word_t old, word_t wdata, logic [3:0] strb);
    for (int b = 0; b < 4; b++) if (strb[b]) old[b*8 +: 8] = wdata[b*8 +: 8];
    return old;
  endfunction

  function automatic int unsigned clog2_min1(int unsigned n);
    return n <= 2 ? 1 : $clog2(n);
  endfunction
endpackage

interface rl_pc_reg_if #(parameter int AW = 12, parameter int DW = 32) (input logic clk, input logic rst_n);
  logic          valid, ready;
  logic [AW-1:0] addr;
  logic          write;
  logic [DW/8-1:0] strb;
  logic [DW-1:0] wdata, rdata;
  logic [1:0]    resp;

  clocking host_cb @(posedge clk);
    default input #1step output #0;
    output valid, addr, write, strb, wdata;
    input  ready, rdata, resp;
  endclocking

  clocking dev_cb @(posedge clk);
    input valid, addr, write, strb, wdata;
    output ready, rdata, resp;
  endclocking

  modport host (output valid, addr, write, strb, wdata, input ready, rdata, resp, clk, rst_n);
  // The device sees a word address and a request flag folded from the bus signals.
  modport dev (input .req(valid && !ready), input .word_addr(addr[AW-1:2]), input write, strb, wdata, clk, rst_n,
               output ready, rdata, resp);
  modport tb_host (clocking host_cb, input rst_n);
  modport tb_dev (clocking dev_cb);
  modport monitor (input valid, ready, addr, write, wdata, rdata, resp, clk, rst_n);

  task automatic host_write(input logic [AW-1:0] a, input logic [DW-1:0] d);
    host_cb.valid <= 1'b1;
    host_cb.addr <= a;
    host_cb.write <= 1'b1;
    host_cb.strb <= '1;
    host_cb.wdata <= d;
    @(host_cb iff host_cb.ready);
    host_cb.valid <= 1'b0;
  endtask
endinterface

// A flop cell generic in the type it stores.
module rl_pc_dff #(parameter type T = logic, parameter T RESET = T'(0)) (
  input  logic clk,
  input  logic rst_n,
  input  logic en,
  input  T     d,
  output T     q
);
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) q <= RESET;
    else if (en) q <= d;
endmodule

module rl_pc_sync #(parameter type T = logic, parameter int STAGES = 2) (input logic clk, input T d, output T q);
  T pipe [STAGES];
  always_ff @(posedge clk) begin
    pipe[0] <= d;
    for (int s = 1; s < STAGES; s++) pipe[s] <= pipe[s-1];
  end
  assign q = pipe[STAGES-1];
endmodule

module rl_pc_timer import rl_pc_pkg::*; #(parameter int IDX = 0) (
  input  logic        clk,
  input  logic        rst_n,
  input  timer_ctrl_t ctrl,
  input  word_t       reload,
  input  logic        capture_in,
  output word_t       count,
  output logic        irq,
  output logic        pwm
);
  logic [15:0] pre_cnt;
  logic tick, cap_sync, cap_q;

  rl_pc_sync #(.T(logic)) u_cap_sync (.clk, .d(capture_in), .q(cap_sync));
  `RL_PC_FF(cap_q, cap_sync, clk, rst_n, 1'b0)

  assign tick = ctrl.en && pre_cnt == 16'(1 << ctrl.prescale) - 1;

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      pre_cnt <= '0;
      count <= '0;
      irq <= 1'b0;
    end else begin
      irq <= 1'b0;
      pre_cnt <= tick || !ctrl.en ? '0 : pre_cnt + 1'b1;
      if (tick) begin
        unique case (ctrl.mode)
          TM_OFF: ;
          TM_ONESHOT: if (count != 0) begin
            count <= count - 1;
            irq <= ctrl.irq_en && count == 1;
          end
          TM_PERIODIC, TM_PWM: begin
            count <= count == 0 ? reload : count - 1;
            irq <= ctrl.irq_en && count == 0;
          end
          TM_CAPTURE: count <= count + 1;
        endcase
      end
      if (ctrl.mode == TM_CAPTURE && cap_sync && !cap_q) irq <= ctrl.irq_en;
    end
  end

  assign pwm = ctrl.mode == TM_PWM && count < (reload >> 1);

  `RL_PC_ASSERT(a_mode_known, ctrl.mode inside {TM_OFF, TM_ONESHOT, TM_PERIODIC, TM_PWM, TM_CAPTURE} || !ctrl.en,
                clk, !rst_n)
endmodule

module rl_pc_periph import rl_pc_pkg::*; import rl_pc_cfg_pkg::*; #(parameter soc_cfg_t CFG = DefaultCfg) (
  rl_pc_reg_if.dev           bus,
  input  logic [CFG.n_irq-1:0] ext_irq,
  input  logic               capture_in,
  output logic               irq_out,
  output logic [CFG.n_timers-1:0] pwm
);
  localparam int NT = CFG.n_timers;

  timer_ctrl_u ctrl [NT];
  word_t       reload [NT];
  word_t       count [NT];
  logic [NT-1:0] timer_irq;
  logic [CFG.n_irq-1:0] irq_mask, irq_pend;
  logic [15:0] wd_count;
  logic        wd_kick;

  for (genvar t = 0; t < NT; t++) begin : g_timer
    rl_pc_timer #(.IDX(t)) u_timer (.clk(bus.clk), .rst_n(bus.rst_n), .ctrl(ctrl[t].fields), .reload(reload[t]),
                                    .capture_in, .count(count[t]), .irq(timer_irq[t]), .pwm(pwm[t]));
  end

  if (CFG.has_watchdog) begin : g_wd
    always_ff @(posedge bus.clk or negedge bus.rst_n)
      if (!bus.rst_n) wd_count <= '1;
      else wd_count <= wd_kick ? '1 : wd_count - (wd_count != 0);
  end else begin : g_no_wd
    assign wd_count = '1;
  end

  // Register map: per timer a control and a reload word, then mask, pending, watchdog.
  always_ff @(posedge bus.clk or negedge bus.rst_n) begin
    if (!bus.rst_n) begin
      for (int t = 0; t < NT; t++) begin
        ctrl[t].raw <= '0;
        reload[t] <= '0;
      end
      irq_mask <= '0;
      irq_pend <= '0;
      bus.ready <= 1'b0;
      bus.rdata <= '0;
      bus.resp <= RESP_OK;
      wd_kick <= 1'b0;
    end else begin
      bus.ready <= 1'b0;
      wd_kick <= 1'b0;
      irq_pend <= irq_pend | ext_irq | {{(CFG.n_irq > NT ? CFG.n_irq - NT : 0){1'b0}}, timer_irq};
      if (bus.req) begin
        bus.ready <= 1'b1;
        bus.resp <= RESP_OK;
        bus.rdata <= '0;
        priority if (bus.word_addr < 10'(2 * NT)) begin
          automatic int t = bus.word_addr >> 1;
          if (bus.word_addr[0]) begin
            if (bus.write) reload[t] <= apply_strobe(reload[t], bus.wdata, bus.strb);
            else bus.rdata <= count[t];
          end else begin
            if (bus.write) ctrl[t].raw <= apply_strobe(ctrl[t].raw, bus.wdata, bus.strb);
            else bus.rdata <= ctrl[t].raw;
          end
        end else if (bus.word_addr == 10'h100) begin
          if (bus.write) irq_mask <= bus.wdata[CFG.n_irq-1:0];
          else bus.rdata <= 32'(irq_mask);
        end else if (bus.word_addr == 10'h101) begin
          if (bus.write) irq_pend <= irq_pend & ~bus.wdata[CFG.n_irq-1:0];
          else bus.rdata <= 32'(irq_pend);
        end else if (bus.word_addr == 10'h102) begin
          if (bus.write) wd_kick <= bus.wdata == 32'h5a5a_0001;
          else bus.rdata <= {16'h0, wd_count};
        end else begin
          bus.resp <= RESP_DECERR;
        end
      end
    end
  end

  assign irq_out = |(irq_pend & irq_mask) || (CFG.has_watchdog && wd_count == 0);

  `RL_PC_ASSERT_KNOWN(a_resp_known, bus.resp, bus.clk, !bus.rst_n)
  `RL_PC_ASSERT(a_one_cycle, bus.req |=> bus.ready, bus.clk, !bus.rst_n)
endmodule

module rl_pc_soc;
  import rl_pc_pkg::*;
  import rl_pc_cfg_pkg::*;
  localparam soc_cfg_t Cfg = '{n_timers: 3, n_irq: 4, has_watchdog: 1'b0, base_addr: 32'h8000_0000};

  logic clk = 1'b0, rst_n = 1'b0;
  logic [Cfg.n_irq-1:0] ext_irq = '0;
  logic irq;
  logic [Cfg.n_timers-1:0] pwm;
  reg_req_t last_req;
  reg_rsp_t last_rsp;

  always #5 clk = ~clk;

  rl_pc_reg_if #(.AW(12)) bus (.clk, .rst_n);
  rl_pc_periph #(.CFG(Cfg)) u_periph (.bus(bus.dev), .ext_irq, .capture_in(1'b0), .irq_out(irq), .pwm);
  rl_pc_dff #(.T(reg_req_t), .RESET('0)) u_req_q (.clk, .rst_n, .en(bus.valid),
      .d('{addr: bus.addr, write: bus.write, strb: bus.strb, wdata: bus.wdata}), .q(last_req));
  rl_pc_dff #(.T(reg_rsp_t), .RESET('{rdata: '0, resp: RESP_OK})) u_rsp_q (.clk, .rst_n, .en(bus.ready),
      .d('{bus.rdata, resp_e'(bus.resp)}), .q(last_rsp));

  initial begin
    bus.valid = 1'b0;
    #20 rst_n = 1'b1;
    @(posedge clk);
    bus.host_write(12'h000, 32'(timer_ctrl_t'{en: 1'b1, irq_en: 1'b1, mode: TM_PERIODIC, prescale: 4'd0, reserved: '0}));
    bus.host_write(12'h004, 32'd10);
    repeat (30) @(posedge clk);
    $display("irq=%b last=%p", irq, last_rsp);
    $finish;
  end
endmodule
