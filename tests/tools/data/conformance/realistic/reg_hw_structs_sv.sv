// A register block in the form register generators emit: a package of nested anonymous
// packed structs for the register-to-hardware and hardware-to-register interfaces (q/qe for
// written fields, d/de for fields the hardware updates), address offsets as localparams of a
// sized type, a permission table as a localparam array of nibbles, a write-one-to-clear
// status register, a register with a write-enable lock, and an `always_comb` read mux with a
// `unique case` over the offsets and an error for unmapped or forbidden accesses.
package gpio_rg_pkg;
  localparam int unsigned BlockAw = 6;

  typedef struct packed {
    struct packed {
      logic [31:0] q;
    } data_out;
    struct packed {
      logic [31:0] q;
      logic        qe;
    } direct_oe;
    struct packed {
      struct packed { logic q; } enable;
      struct packed { logic [3:0] q; } filter;
      struct packed { logic [1:0] q; } mode;
    } ctrl;
    struct packed {
      logic [31:0] q;
    } intr_enable;
    struct packed {
      logic [31:0] q;
      logic        qe;
    } intr_test;
  } gpio_reg2hw_t;

  typedef struct packed {
    struct packed {
      logic [31:0] d;
      logic        de;
    } intr_state;
    struct packed {
      logic [31:0] d;
    } data_in;
    struct packed {
      struct packed { logic d; logic de; } busy;
      struct packed { logic [7:0] d; logic de; } level;
    } status;
  } gpio_hw2reg_t;

  localparam logic [BlockAw-1:0] GPIO_INTR_STATE_OFFSET  = 6'h00;
  localparam logic [BlockAw-1:0] GPIO_INTR_ENABLE_OFFSET = 6'h04;
  localparam logic [BlockAw-1:0] GPIO_INTR_TEST_OFFSET   = 6'h08;
  localparam logic [BlockAw-1:0] GPIO_DATA_IN_OFFSET     = 6'h0c;
  localparam logic [BlockAw-1:0] GPIO_DATA_OUT_OFFSET    = 6'h10;
  localparam logic [BlockAw-1:0] GPIO_DIRECT_OE_OFFSET   = 6'h14;
  localparam logic [BlockAw-1:0] GPIO_CTRL_OFFSET        = 6'h18;
  localparam logic [BlockAw-1:0] GPIO_STATUS_OFFSET      = 6'h1c;
  localparam logic [BlockAw-1:0] GPIO_LOCK_OFFSET        = 6'h20;

  typedef enum int {
    GPIO_INTR_STATE, GPIO_INTR_ENABLE, GPIO_INTR_TEST, GPIO_DATA_IN, GPIO_DATA_OUT,
    GPIO_DIRECT_OE, GPIO_CTRL, GPIO_STATUS, GPIO_LOCK
  } gpio_id_e;

  // Byte-enable masks that writes must cover, per register.
  localparam logic [3:0] GPIO_PERMIT [9] = '{
    4'b1111, 4'b1111, 4'b1111, 4'b1111, 4'b1111, 4'b1111, 4'b0001, 4'b0011, 4'b0001
  };
endpackage

module gpio_reg_top import gpio_rg_pkg::*; (
  input  logic                clk_i,
  input  logic                rst_ni,
  input  logic                req_i,
  input  logic                we_i,
  input  logic [BlockAw-1:0]  addr_i,
  input  logic [31:0]         wdata_i,
  input  logic [3:0]          be_i,
  output logic [31:0]         rdata_o,
  output logic                err_o,
  output gpio_reg2hw_t        reg2hw,
  input  gpio_hw2reg_t        hw2reg
);
  logic [8:0] addr_hit;
  logic       wr_err, addr_miss;
  logic       lock_q;
  logic [31:0] intr_state_q;

  always_comb begin
    addr_hit = '0;
    addr_hit[GPIO_INTR_STATE]  = addr_i == GPIO_INTR_STATE_OFFSET;
    addr_hit[GPIO_INTR_ENABLE] = addr_i == GPIO_INTR_ENABLE_OFFSET;
    addr_hit[GPIO_INTR_TEST]   = addr_i == GPIO_INTR_TEST_OFFSET;
    addr_hit[GPIO_DATA_IN]     = addr_i == GPIO_DATA_IN_OFFSET;
    addr_hit[GPIO_DATA_OUT]    = addr_i == GPIO_DATA_OUT_OFFSET;
    addr_hit[GPIO_DIRECT_OE]   = addr_i == GPIO_DIRECT_OE_OFFSET;
    addr_hit[GPIO_CTRL]        = addr_i == GPIO_CTRL_OFFSET;
    addr_hit[GPIO_STATUS]      = addr_i == GPIO_STATUS_OFFSET;
    addr_hit[GPIO_LOCK]        = addr_i == GPIO_LOCK_OFFSET;
  end

  assign addr_miss = req_i && addr_hit == '0;
  always_comb begin
    wr_err = 1'b0;
    for (int unsigned r = 0; r < 9; r++)
      if (addr_hit[r] && we_i && |(GPIO_PERMIT[r] & ~be_i)) wr_err = 1'b1;
  end
  assign err_o = addr_miss | (req_i & wr_err);

  logic wr_ok;
  assign wr_ok = req_i && we_i && !wr_err;

  // intr_state: write one to clear; hardware sets.
  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) intr_state_q <= '0;
    else if (hw2reg.intr_state.de) intr_state_q <= hw2reg.intr_state.d | intr_state_q;
    else if (wr_ok && addr_hit[GPIO_INTR_STATE]) intr_state_q <= intr_state_q & ~wdata_i;
  end

  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      reg2hw.intr_enable.q   <= '0;
      reg2hw.data_out.q      <= '0;
      reg2hw.direct_oe.q     <= '0;
      reg2hw.ctrl            <= '{enable: '{q: 1'b0}, filter: '{q: 4'h0}, mode: '{q: 2'b01}};
      lock_q                 <= 1'b0;
    end else if (wr_ok) begin
      unique case (1'b1)
        addr_hit[GPIO_INTR_ENABLE]: reg2hw.intr_enable.q <= wdata_i;
        addr_hit[GPIO_DATA_OUT]:    reg2hw.data_out.q    <= wdata_i;
        addr_hit[GPIO_DIRECT_OE]:   if (!lock_q) reg2hw.direct_oe.q <= wdata_i;
        addr_hit[GPIO_CTRL]: if (!lock_q) begin
          reg2hw.ctrl.enable.q <= wdata_i[0];
          reg2hw.ctrl.filter.q <= wdata_i[4:1];
          reg2hw.ctrl.mode.q   <= wdata_i[6:5];
        end
        addr_hit[GPIO_LOCK]:        lock_q <= lock_q | wdata_i[0];
        default: ;
      endcase
    end
  end

  assign reg2hw.direct_oe.qe = wr_ok && addr_hit[GPIO_DIRECT_OE] && !lock_q;
  assign reg2hw.intr_test.q  = wdata_i;
  assign reg2hw.intr_test.qe = wr_ok && addr_hit[GPIO_INTR_TEST];

  logic busy_q;
  logic [7:0] level_q;
  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      busy_q  <= 1'b0;
      level_q <= '0;
    end else begin
      if (hw2reg.status.busy.de)  busy_q  <= hw2reg.status.busy.d;
      if (hw2reg.status.level.de) level_q <= hw2reg.status.level.d;
    end
  end

  always_comb begin
    rdata_o = '0;
    unique case (1'b1)
      addr_hit[GPIO_INTR_STATE]:  rdata_o = intr_state_q;
      addr_hit[GPIO_INTR_ENABLE]: rdata_o = reg2hw.intr_enable.q;
      addr_hit[GPIO_INTR_TEST]:   rdata_o = '0;
      addr_hit[GPIO_DATA_IN]:     rdata_o = hw2reg.data_in.d;
      addr_hit[GPIO_DATA_OUT]:    rdata_o = reg2hw.data_out.q;
      addr_hit[GPIO_DIRECT_OE]:   rdata_o = reg2hw.direct_oe.q;
      addr_hit[GPIO_CTRL]: begin
        rdata_o[0]   = reg2hw.ctrl.enable.q;
        rdata_o[4:1] = reg2hw.ctrl.filter.q;
        rdata_o[6:5] = reg2hw.ctrl.mode.q;
      end
      addr_hit[GPIO_STATUS]:      rdata_o = {23'b0, level_q, busy_q};
      addr_hit[GPIO_LOCK]:        rdata_o = {31'b0, lock_q};
      default:                    rdata_o = '1;
    endcase
  end

`ifndef SYNTHESIS
  // Exactly one register is hit on every mapped access.
  assert property (@(posedge clk_i) disable iff (!rst_ni) req_i && !addr_miss |-> $onehot(addr_hit));
`endif
endmodule

module gpio_core import gpio_rg_pkg::*; (
  input  logic         clk_i,
  input  logic         rst_ni,
  input  gpio_reg2hw_t reg2hw,
  output gpio_hw2reg_t hw2reg,
  input  logic [31:0]  pins_i,
  output logic [31:0]  pins_o,
  output logic [31:0]  pins_oe_o,
  output logic         intr_o
);
  logic [31:0] sync_q, prev_q;
  logic [3:0]  filt_cnt;
  always_ff @(posedge clk_i or negedge rst_ni)
    if (!rst_ni) begin
      sync_q   <= '0;
      prev_q   <= '0;
      filt_cnt <= '0;
    end else if (reg2hw.ctrl.enable.q) begin
      filt_cnt <= filt_cnt == reg2hw.ctrl.filter.q ? '0 : filt_cnt + 4'd1;
      if (filt_cnt == '0) begin
        prev_q <= sync_q;
        sync_q <= pins_i;
      end
    end

  always_comb begin
    hw2reg = '0;
    hw2reg.data_in.d       = sync_q;
    hw2reg.intr_state.d    = (sync_q ^ prev_q) | (reg2hw.intr_test.qe ? reg2hw.intr_test.q : '0);
    hw2reg.intr_state.de   = |hw2reg.intr_state.d;
    hw2reg.status.busy.d   = filt_cnt != '0;
    hw2reg.status.busy.de  = 1'b1;
    hw2reg.status.level.d  = 8'($countones(sync_q));
    hw2reg.status.level.de = reg2hw.ctrl.mode.q == 2'b10;
  end

  assign pins_o    = reg2hw.data_out.q;
  assign pins_oe_o = reg2hw.direct_oe.q;
  assign intr_o    = |(reg2hw.intr_enable.q & sync_q);
endmodule

module gpio_top (
  input  logic        clk_i,
  input  logic        rst_ni,
  input  logic        req_i,
  input  logic        we_i,
  input  logic [5:0]  addr_i,
  input  logic [31:0] wdata_i,
  input  logic [3:0]  be_i,
  output logic [31:0] rdata_o,
  output logic        err_o,
  input  logic [31:0] pins_i,
  output logic [31:0] pins_o,
  output logic [31:0] pins_oe_o,
  output logic        intr_o
);
  gpio_rg_pkg::gpio_reg2hw_t reg2hw;
  gpio_rg_pkg::gpio_hw2reg_t hw2reg;
  gpio_reg_top u_regs (.*);
  gpio_core u_core (.clk_i, .rst_ni, .reg2hw, .hw2reg, .pins_i, .pins_o, .pins_oe_o, .intr_o);
endmodule
