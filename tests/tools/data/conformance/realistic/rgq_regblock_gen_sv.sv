// Register block as description tools emit it: reg2hw/hw2reg packed structs nested three
// levels, subregister instances with an access-kind enum parameter, write enables decoded
// by address, shadowed and read-only registers, and a one-hot read-data mux.
package rgq_prim_pkg;
  typedef enum logic [2:0] {
    SwAccessRW  = 3'd0,
    SwAccessRO  = 3'd1,
    SwAccessW1C = 3'd2,
    SwAccessW1S = 3'd3,
    SwAccessRC  = 3'd4,
    SwAccessWO  = 3'd5
  } sw_access_e;
endpackage

package rgq_timer_reg_pkg;
  localparam int BlockAw = 6;
  localparam int NumRegs = 8;

  typedef struct packed {
    struct packed {
      logic [7:0] q;
      logic       qe;
    } prescale;
    struct packed {
      logic       q;
      logic       qe;
    } enable;
    struct packed {
      logic [1:0] q;
    } mode;
  } rgq_reg2hw_ctrl_reg_t;

  typedef struct packed {
    struct packed {
      logic q;
    } expired;
    struct packed {
      logic q;
    } overflow;
  } rgq_reg2hw_intr_state_reg_t;

  typedef struct packed {
    logic [31:0] q;
    logic        qe;
  } rgq_reg2hw_compare_reg_t;

  typedef struct packed {
    struct packed {
      logic d;
      logic de;
    } expired;
    struct packed {
      logic d;
      logic de;
    } overflow;
  } rgq_hw2reg_intr_state_reg_t;

  typedef struct packed {
    logic [31:0] d;
    logic        de;
  } rgq_hw2reg_count_reg_t;

  typedef struct packed {
    rgq_reg2hw_ctrl_reg_t       ctrl;        // [47:35]
    rgq_reg2hw_intr_state_reg_t intr_state;  // [34:33]
    rgq_reg2hw_compare_reg_t    compare;     // [32:0]
    struct packed {
      struct packed {
        logic [3:0] q;
      } key;
      struct packed {
        logic q;
        logic err;
      } lock;
    } shadow_cfg;
  } rgq_reg2hw_t;

  typedef struct packed {
    rgq_hw2reg_intr_state_reg_t intr_state;
    rgq_hw2reg_count_reg_t      count;
    struct packed {
      logic [15:0] d;
    } hw_version;
  } rgq_hw2reg_t;

  localparam logic [BlockAw-1:0] RGQ_CTRL_OFFSET       = 6'h00;
  localparam logic [BlockAw-1:0] RGQ_INTR_STATE_OFFSET = 6'h04;
  localparam logic [BlockAw-1:0] RGQ_INTR_TEST_OFFSET  = 6'h08;
  localparam logic [BlockAw-1:0] RGQ_COMPARE_OFFSET    = 6'h0c;
  localparam logic [BlockAw-1:0] RGQ_COUNT_OFFSET      = 6'h10;
  localparam logic [BlockAw-1:0] RGQ_SHADOW_OFFSET     = 6'h14;
  localparam logic [BlockAw-1:0] RGQ_VERSION_OFFSET    = 6'h18;
  localparam logic [BlockAw-1:0] RGQ_SCRATCH_OFFSET    = 6'h1c;

  typedef enum int {
    RGQ_CTRL       = 0,
    RGQ_INTR_STATE = 1,
    RGQ_INTR_TEST  = 2,
    RGQ_COMPARE    = 3,
    RGQ_COUNT      = 4,
    RGQ_SHADOW     = 5,
    RGQ_VERSION    = 6,
    RGQ_SCRATCH    = 7
  } rgq_id_e;

  localparam logic [3:0] RGQ_PERMIT [NumRegs] = '{
    4'b0111,  // ctrl
    4'b0001,  // intr_state
    4'b0001,  // intr_test
    4'b1111,  // compare
    4'b1111,  // count
    4'b0001,  // shadow
    4'b0011,  // version
    4'b1111   // scratch
  };
endpackage

// One field of a register: software writes through the access kind, hardware through de/d.
module rgq_subreg
  import rgq_prim_pkg::*;
#(
  localparam int         DW       = 32,
  localparam sw_access_e SwAccess = SwAccessRW,
  localparam logic [DW-1:0] RESVAL = '0
) (
  input  logic          clk_i,
  input  logic          rst_ni,
  input  logic          we,
  input  logic [DW-1:0] wd,
  input  logic          de,
  input  logic [DW-1:0] d,
  output logic          qe,
  output logic [DW-1:0] q,
  output logic [DW-1:0] qs
);
  logic          wr_en;
  logic [DW-1:0] wr_data;

  always_comb begin
    wr_en   = de;
    wr_data = d;
    unique case (SwAccess)
      SwAccessRW, SwAccessWO: begin
        wr_en   = we | de;
        wr_data = we ? wd : d;
      end
      SwAccessW1C: begin
        wr_en   = we | de;
        wr_data = (de ? d : q) & (we ? ~wd : '1);
      end
      SwAccessW1S: begin
        wr_en   = we | de;
        wr_data = (de ? d : q) | (we ? wd : '0);
      end
      SwAccessRO, SwAccessRC: ;
      default: ;
    endcase
  end

  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni)    q <= RESVAL;
    else if (wr_en) q <= wr_data;
  end

  assign qe = we;
  assign qs = (SwAccess == SwAccessWO) ? '0 : q;
endmodule

// A shadowed field: two writes of the same value commit; a mismatch flags an error.
module rgq_subreg_shadow #(
  localparam int DW = 4,
  localparam logic [DW-1:0] RESVAL = '0
) (
  input  logic          clk_i,
  input  logic          rst_ni,
  input  logic          we,
  input  logic [DW-1:0] wd,
  output logic [DW-1:0] q,
  output logic          err_update
);
  logic [DW-1:0] staged_q;
  logic          phase_q;

  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      staged_q <= '0;
      phase_q  <= 1'b0;
      q        <= RESVAL;
    end else if (we) begin
      phase_q <= ~phase_q;
      if (!phase_q) staged_q <= wd;
      else if (staged_q == wd) q <= wd;
    end
  end

  assign err_update = we & phase_q & (staged_q != wd);
endmodule

module rgq_timer_reg_top
  import rgq_prim_pkg::*;
  import rgq_timer_reg_pkg::*;
(
  input  logic                clk_i,
  input  logic                rst_ni,
  input  logic                reg_we,
  input  logic                reg_re,
  input  logic [BlockAw-1:0]  reg_addr,
  input  logic [31:0]         reg_wdata,
  input  logic [3:0]          reg_be,
  output logic [31:0]         reg_rdata,
  output logic                reg_error,
  output rgq_reg2hw_t         reg2hw,
  input  rgq_hw2reg_t         hw2reg
);
  logic [NumRegs-1:0] addr_hit;
  logic               wr_err;
  logic               addrmiss;

  // Field values read back and write strobes.
  logic [7:0]  ctrl_prescale_qs;
  logic [7:0]  ctrl_prescale_wd;
  logic        ctrl_prescale_we;
  logic        ctrl_enable_qs;
  logic        ctrl_enable_wd;
  logic        ctrl_enable_we;
  logic [1:0]  ctrl_mode_qs;
  logic [1:0]  ctrl_mode_wd;
  logic        ctrl_mode_we;
  logic        intr_state_expired_qs;
  logic        intr_state_expired_wd;
  logic        intr_state_expired_we;
  logic        intr_state_overflow_qs;
  logic        intr_state_overflow_wd;
  logic        intr_state_overflow_we;
  logic        intr_test_we;
  logic [1:0]  intr_test_wd;
  logic [31:0] compare_qs;
  logic [31:0] compare_wd;
  logic        compare_we;
  logic [31:0] count_qs;
  logic [3:0]  shadow_key_qs;
  logic        shadow_key_we;
  logic [15:0] version_qs;
  logic [31:0] scratch_qs;
  logic        scratch_we;

  always_comb begin
    addr_hit = '0;
    addr_hit[RGQ_CTRL]       = (reg_addr == RGQ_CTRL_OFFSET);
    addr_hit[RGQ_INTR_STATE] = (reg_addr == RGQ_INTR_STATE_OFFSET);
    addr_hit[RGQ_INTR_TEST]  = (reg_addr == RGQ_INTR_TEST_OFFSET);
    addr_hit[RGQ_COMPARE]    = (reg_addr == RGQ_COMPARE_OFFSET);
    addr_hit[RGQ_COUNT]      = (reg_addr == RGQ_COUNT_OFFSET);
    addr_hit[RGQ_SHADOW]     = (reg_addr == RGQ_SHADOW_OFFSET);
    addr_hit[RGQ_VERSION]    = (reg_addr == RGQ_VERSION_OFFSET);
    addr_hit[RGQ_SCRATCH]    = (reg_addr == RGQ_SCRATCH_OFFSET);
  end

  assign addrmiss = (reg_re || reg_we) ? ~|addr_hit : 1'b0;

  // Partial writes to a register with wider permissions are refused.
  assign wr_err = reg_we &
                  ((addr_hit[0] & (|(RGQ_PERMIT[0] & ~reg_be))) |
                   (addr_hit[1] & (|(RGQ_PERMIT[1] & ~reg_be))) |
                   (addr_hit[2] & (|(RGQ_PERMIT[2] & ~reg_be))) |
                   (addr_hit[3] & (|(RGQ_PERMIT[3] & ~reg_be))) |
                   (addr_hit[4] & (|(RGQ_PERMIT[4] & ~reg_be))) |
                   (addr_hit[5] & (|(RGQ_PERMIT[5] & ~reg_be))) |
                   (addr_hit[6] & (|(RGQ_PERMIT[6] & ~reg_be))) |
                   (addr_hit[7] & (|(RGQ_PERMIT[7] & ~reg_be))));

  assign reg_error = addrmiss | wr_err | reg2hw.shadow_cfg.lock.err;

  // Write enables by address, one per field.
  logic ctrl_we, intr_state_we, compare_reg_we;
  always_comb begin
    ctrl_we = 1'b0;
    intr_state_we = 1'b0;
    intr_test_we = 1'b0;
    compare_reg_we = 1'b0;
    shadow_key_we = 1'b0;
    scratch_we = 1'b0;
    case (reg_addr)
      RGQ_CTRL_OFFSET:       ctrl_we = reg_we & !wr_err;
      RGQ_INTR_STATE_OFFSET: intr_state_we = reg_we & !wr_err;
      RGQ_INTR_TEST_OFFSET:  intr_test_we = reg_we & !wr_err;
      RGQ_COMPARE_OFFSET:    compare_reg_we = reg_we & !wr_err;
      RGQ_SHADOW_OFFSET:     shadow_key_we = reg_we & !wr_err;
      RGQ_SCRATCH_OFFSET:    scratch_we = reg_we & !wr_err;
      default: ;
    endcase
  end

  assign ctrl_prescale_we = ctrl_we;
  assign ctrl_prescale_wd = reg_wdata[7:0];
  assign ctrl_enable_we = ctrl_we;
  assign ctrl_enable_wd = reg_wdata[8];
  assign ctrl_mode_we = ctrl_we;
  assign ctrl_mode_wd = reg_wdata[10:9];
  assign intr_state_expired_we = intr_state_we;
  assign intr_state_expired_wd = reg_wdata[0];
  assign intr_state_overflow_we = intr_state_we;
  assign intr_state_overflow_wd = reg_wdata[1];
  assign intr_test_wd = reg_wdata[1:0];
  assign compare_we = compare_reg_we;
  assign compare_wd = reg_wdata[31:0];

  rgq_subreg #(
    .DW       (8),
    .SwAccess (SwAccessRW),
    .RESVAL   (8'h10)
  ) u_ctrl_prescale (
    .clk_i  (clk_i),
    .rst_ni (rst_ni),
    .we     (ctrl_prescale_we),
    .wd     (ctrl_prescale_wd),
    .de     (1'b0),
    .d      ('0),
    .qe     (reg2hw.ctrl.prescale.qe),
    .q      (reg2hw.ctrl.prescale.q),
    .qs     (ctrl_prescale_qs)
  );

  rgq_subreg #(
    .DW       (1),
    .SwAccess (SwAccessRW),
    .RESVAL   (1'b0)
  ) u_ctrl_enable (
    .clk_i  (clk_i),
    .rst_ni (rst_ni),
    .we     (ctrl_enable_we),
    .wd     (ctrl_enable_wd),
    .de     (1'b0),
    .d      ('0),
    .qe     (reg2hw.ctrl.enable.qe),
    .q      (reg2hw.ctrl.enable.q),
    .qs     (ctrl_enable_qs)
  );

  rgq_subreg #(
    .DW       (2),
    .SwAccess (SwAccessRW),
    .RESVAL   (2'h0)
  ) u_ctrl_mode (
    .clk_i  (clk_i),
    .rst_ni (rst_ni),
    .we     (ctrl_mode_we),
    .wd     (ctrl_mode_wd),
    .de     (1'b0),
    .d      ('0),
    .qe     (),
    .q      (reg2hw.ctrl.mode.q),
    .qs     (ctrl_mode_qs)
  );

  rgq_subreg #(
    .DW       (1),
    .SwAccess (SwAccessW1C),
    .RESVAL   (1'h0)
  ) u_intr_state_expired (
    .clk_i  (clk_i),
    .rst_ni (rst_ni),
    .we     (intr_state_expired_we),
    .wd     (intr_state_expired_wd),
    .de     (hw2reg.intr_state.expired.de),
    .d      (hw2reg.intr_state.expired.d),
    .qe     (),
    .q      (reg2hw.intr_state.expired.q),
    .qs     (intr_state_expired_qs)
  );

  rgq_subreg #(
    .DW       (1),
    .SwAccess (SwAccessW1C),
    .RESVAL   (1'h0)
  ) u_intr_state_overflow (
    .clk_i  (clk_i),
    .rst_ni (rst_ni),
    .we     (intr_state_overflow_we),
    .wd     (intr_state_overflow_wd),
    .de     (hw2reg.intr_state.overflow.de),
    .d      (hw2reg.intr_state.overflow.d),
    .qe     (),
    .q      (reg2hw.intr_state.overflow.q),
    .qs     (intr_state_overflow_qs)
  );

  rgq_subreg #(
    .DW       (32),
    .SwAccess (SwAccessRW),
    .RESVAL   (32'hffff_ffff)
  ) u_compare (
    .clk_i  (clk_i),
    .rst_ni (rst_ni),
    .we     (compare_we),
    .wd     (compare_wd),
    .de     (1'b0),
    .d      ('0),
    .qe     (reg2hw.compare.qe),
    .q      (reg2hw.compare.q),
    .qs     (compare_qs)
  );

  // Read-only: hardware alone writes it.
  rgq_subreg #(
    .DW       (32),
    .SwAccess (SwAccessRO),
    .RESVAL   ('0)
  ) u_count (
    .clk_i  (clk_i),
    .rst_ni (rst_ni),
    .we     (1'b0),
    .wd     ('0),
    .de     (hw2reg.count.de),
    .d      (hw2reg.count.d),
    .qe     (),
    .q      (),
    .qs     (count_qs)
  );

  rgq_subreg_shadow #(
    .DW     (4),
    .RESVAL (4'h5)
  ) u_shadow_key (
    .clk_i      (clk_i),
    .rst_ni     (rst_ni),
    .we         (shadow_key_we),
    .wd         (reg_wdata[3:0]),
    .q          (reg2hw.shadow_cfg.key.q),
    .err_update (reg2hw.shadow_cfg.lock.err)
  );
  assign shadow_key_qs = reg2hw.shadow_cfg.key.q;
  assign reg2hw.shadow_cfg.lock.q = reg2hw.shadow_cfg.key.q == 4'ha;

  assign version_qs = hw2reg.hw_version.d;

  rgq_subreg #(
    .DW       (32),
    .SwAccess (SwAccessRW),
    .RESVAL   (32'h0)
  ) u_scratch (
    .clk_i  (clk_i),
    .rst_ni (rst_ni),
    .we     (scratch_we),
    .wd     (reg_wdata),
    .de     (1'b0),
    .d      ('0),
    .qe     (),
    .q      (),
    .qs     (scratch_qs)
  );

  // Read data: one-hot over the address hits.
  always_comb begin
    reg_rdata = '0;
    unique case (1'b1)
      addr_hit[RGQ_CTRL]: begin
        reg_rdata[7:0]  = ctrl_prescale_qs;
        reg_rdata[8]    = ctrl_enable_qs;
        reg_rdata[10:9] = ctrl_mode_qs;
      end
      addr_hit[RGQ_INTR_STATE]: begin
        reg_rdata[0] = intr_state_expired_qs;
        reg_rdata[1] = intr_state_overflow_qs;
      end
      addr_hit[RGQ_INTR_TEST]: reg_rdata[1:0] = '0;
      addr_hit[RGQ_COMPARE]:   reg_rdata[31:0] = compare_qs;
      addr_hit[RGQ_COUNT]:     reg_rdata[31:0] = count_qs;
      addr_hit[RGQ_SHADOW]:    reg_rdata[3:0] = shadow_key_qs;
      addr_hit[RGQ_VERSION]:   reg_rdata[15:0] = version_qs;
      addr_hit[RGQ_SCRATCH]:   reg_rdata = scratch_qs;
      default:                 reg_rdata = '1;
    endcase
  end

  logic unused_intr_test;
  assign unused_intr_test = ^{intr_test_we, intr_test_wd};

  // Field widths follow the struct layout.
  initial begin
    if ($bits(rgq_reg2hw_t) != 13 + 2 + 33 + 6) $error("reg2hw width");
    if ($bits(reg2hw.ctrl.prescale) != 9) $error("prescale width");
  end
endmodule
