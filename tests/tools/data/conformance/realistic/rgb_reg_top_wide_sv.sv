// Generated-style register top: a dozen four-field registers, each field a subregister
// instance or a read-only wire, hundreds of assign lines over a three-level reg2hw struct,
// address decode into write enables and a one-hot read mux built field by field.
package rgb_reg_pkg;
  typedef enum logic [1:0] {AccRW, AccRO, AccW1C} acc_e;
  localparam int NumRegs = 12;
  typedef struct packed {
    struct packed { logic q; } en;
    struct packed { logic [2:0] q; } mode;
    struct packed { logic [7:0] q; logic qe; } thr;
  } rgb_reg2hw_ctrl_t;
  typedef struct packed {
    struct packed { logic [3:0] d; logic de; } stat;
  } rgb_hw2reg_ctrl_t;
  typedef struct packed {
    rgb_reg2hw_ctrl_t ctrl11;
    rgb_reg2hw_ctrl_t ctrl10;
    rgb_reg2hw_ctrl_t ctrl9;
    rgb_reg2hw_ctrl_t ctrl8;
    rgb_reg2hw_ctrl_t ctrl7;
    rgb_reg2hw_ctrl_t ctrl6;
    rgb_reg2hw_ctrl_t ctrl5;
    rgb_reg2hw_ctrl_t ctrl4;
    rgb_reg2hw_ctrl_t ctrl3;
    rgb_reg2hw_ctrl_t ctrl2;
    rgb_reg2hw_ctrl_t ctrl1;
    rgb_reg2hw_ctrl_t ctrl0;
  } rgb_reg2hw_t;
  typedef struct packed {
    rgb_hw2reg_ctrl_t ctrl11;
    rgb_hw2reg_ctrl_t ctrl10;
    rgb_hw2reg_ctrl_t ctrl9;
    rgb_hw2reg_ctrl_t ctrl8;
    rgb_hw2reg_ctrl_t ctrl7;
    rgb_hw2reg_ctrl_t ctrl6;
    rgb_hw2reg_ctrl_t ctrl5;
    rgb_hw2reg_ctrl_t ctrl4;
    rgb_hw2reg_ctrl_t ctrl3;
    rgb_hw2reg_ctrl_t ctrl2;
    rgb_hw2reg_ctrl_t ctrl1;
    rgb_hw2reg_ctrl_t ctrl0;
  } rgb_hw2reg_t;
  localparam logic [7:0] RGB_CTRL0_OFFSET = 8'h00;
  localparam logic [7:0] RGB_CTRL1_OFFSET = 8'h04;
  localparam logic [7:0] RGB_CTRL2_OFFSET = 8'h08;
  localparam logic [7:0] RGB_CTRL3_OFFSET = 8'h0c;
  localparam logic [7:0] RGB_CTRL4_OFFSET = 8'h10;
  localparam logic [7:0] RGB_CTRL5_OFFSET = 8'h14;
  localparam logic [7:0] RGB_CTRL6_OFFSET = 8'h18;
  localparam logic [7:0] RGB_CTRL7_OFFSET = 8'h1c;
  localparam logic [7:0] RGB_CTRL8_OFFSET = 8'h20;
  localparam logic [7:0] RGB_CTRL9_OFFSET = 8'h24;
  localparam logic [7:0] RGB_CTRL10_OFFSET = 8'h28;
  localparam logic [7:0] RGB_CTRL11_OFFSET = 8'h2c;
endpackage

module rgb_subreg #(parameter int DW = 1, parameter rgb_reg_pkg::acc_e SwAccess = rgb_reg_pkg::AccRW,
                    parameter logic [DW-1:0] RESVAL = '0) (
  input logic clk_i, rst_ni, we, de, input logic [DW-1:0] wd, d,
  output logic qe, output logic [DW-1:0] q, qs);
  always_ff @(posedge clk_i or negedge rst_ni)
    if (!rst_ni) q <= RESVAL;
    else if (de) q <= d;
    else if (we && SwAccess == rgb_reg_pkg::AccRW) q <= wd;
    else if (we && SwAccess == rgb_reg_pkg::AccW1C) q <= q & ~wd;
  assign qe = we;
  assign qs = q;
endmodule

module rgb_reg_top import rgb_reg_pkg::*; (
  input logic clk_i, rst_ni, reg_we, reg_re,
  input logic [7:0] reg_addr, input logic [31:0] reg_wdata,
  output logic [31:0] reg_rdata, output logic reg_error,
  output rgb_reg2hw_t reg2hw, input rgb_hw2reg_t hw2reg);
  logic [NumRegs-1:0] addr_hit;
  logic ctrl0_en_qs;
  logic ctrl0_en_wd;
  logic ctrl0_en_we;
  logic [2:0] ctrl0_mode_qs;
  logic [2:0] ctrl0_mode_wd;
  logic ctrl0_mode_we;
  logic [7:0] ctrl0_thr_qs;
  logic [7:0] ctrl0_thr_wd;
  logic ctrl0_thr_we;
  logic [3:0] ctrl0_stat_qs;
  logic ctrl1_en_qs;
  logic ctrl1_en_wd;
  logic ctrl1_en_we;
  logic [2:0] ctrl1_mode_qs;
  logic [2:0] ctrl1_mode_wd;
  logic ctrl1_mode_we;
  logic [7:0] ctrl1_thr_qs;
  logic [7:0] ctrl1_thr_wd;
  logic ctrl1_thr_we;
  logic [3:0] ctrl1_stat_qs;
  logic ctrl2_en_qs;
  logic ctrl2_en_wd;
  logic ctrl2_en_we;
  logic [2:0] ctrl2_mode_qs;
  logic [2:0] ctrl2_mode_wd;
  logic ctrl2_mode_we;
  logic [7:0] ctrl2_thr_qs;
  logic [7:0] ctrl2_thr_wd;
  logic ctrl2_thr_we;
  logic [3:0] ctrl2_stat_qs;
  logic ctrl3_en_qs;
  logic ctrl3_en_wd;
  logic ctrl3_en_we;
  logic [2:0] ctrl3_mode_qs;
  logic [2:0] ctrl3_mode_wd;
  logic ctrl3_mode_we;
  logic [7:0] ctrl3_thr_qs;
  logic [7:0] ctrl3_thr_wd;
  logic ctrl3_thr_we;
  logic [3:0] ctrl3_stat_qs;
  logic ctrl4_en_qs;
  logic ctrl4_en_wd;
  logic ctrl4_en_we;
  logic [2:0] ctrl4_mode_qs;
  logic [2:0] ctrl4_mode_wd;
  logic ctrl4_mode_we;
  logic [7:0] ctrl4_thr_qs;
  logic [7:0] ctrl4_thr_wd;
  logic ctrl4_thr_we;
  logic [3:0] ctrl4_stat_qs;
  logic ctrl5_en_qs;
  logic ctrl5_en_wd;
  logic ctrl5_en_we;
  logic [2:0] ctrl5_mode_qs;
  logic [2:0] ctrl5_mode_wd;
  logic ctrl5_mode_we;
  logic [7:0] ctrl5_thr_qs;
  logic [7:0] ctrl5_thr_wd;
  logic ctrl5_thr_we;
  logic [3:0] ctrl5_stat_qs;
  logic ctrl6_en_qs;
  logic ctrl6_en_wd;
  logic ctrl6_en_we;
  logic [2:0] ctrl6_mode_qs;
  logic [2:0] ctrl6_mode_wd;
  logic ctrl6_mode_we;
  logic [7:0] ctrl6_thr_qs;
  logic [7:0] ctrl6_thr_wd;
  logic ctrl6_thr_we;
  logic [3:0] ctrl6_stat_qs;
  logic ctrl7_en_qs;
  logic ctrl7_en_wd;
  logic ctrl7_en_we;
  logic [2:0] ctrl7_mode_qs;
  logic [2:0] ctrl7_mode_wd;
  logic ctrl7_mode_we;
  logic [7:0] ctrl7_thr_qs;
  logic [7:0] ctrl7_thr_wd;
  logic ctrl7_thr_we;
  logic [3:0] ctrl7_stat_qs;
  logic ctrl8_en_qs;
  logic ctrl8_en_wd;
  logic ctrl8_en_we;
  logic [2:0] ctrl8_mode_qs;
  logic [2:0] ctrl8_mode_wd;
  logic ctrl8_mode_we;
  logic [7:0] ctrl8_thr_qs;
  logic [7:0] ctrl8_thr_wd;
  logic ctrl8_thr_we;
  logic [3:0] ctrl8_stat_qs;
  logic ctrl9_en_qs;
  logic ctrl9_en_wd;
  logic ctrl9_en_we;
  logic [2:0] ctrl9_mode_qs;
  logic [2:0] ctrl9_mode_wd;
  logic ctrl9_mode_we;
  logic [7:0] ctrl9_thr_qs;
  logic [7:0] ctrl9_thr_wd;
  logic ctrl9_thr_we;
  logic [3:0] ctrl9_stat_qs;
  logic ctrl10_en_qs;
  logic ctrl10_en_wd;
  logic ctrl10_en_we;
  logic [2:0] ctrl10_mode_qs;
  logic [2:0] ctrl10_mode_wd;
  logic ctrl10_mode_we;
  logic [7:0] ctrl10_thr_qs;
  logic [7:0] ctrl10_thr_wd;
  logic ctrl10_thr_we;
  logic [3:0] ctrl10_stat_qs;
  logic ctrl11_en_qs;
  logic ctrl11_en_wd;
  logic ctrl11_en_we;
  logic [2:0] ctrl11_mode_qs;
  logic [2:0] ctrl11_mode_wd;
  logic ctrl11_mode_we;
  logic [7:0] ctrl11_thr_qs;
  logic [7:0] ctrl11_thr_wd;
  logic ctrl11_thr_we;
  logic [3:0] ctrl11_stat_qs;

  always_comb begin
    addr_hit = '0;
    addr_hit[0] = (reg_addr == RGB_CTRL0_OFFSET);
    addr_hit[1] = (reg_addr == RGB_CTRL1_OFFSET);
    addr_hit[2] = (reg_addr == RGB_CTRL2_OFFSET);
    addr_hit[3] = (reg_addr == RGB_CTRL3_OFFSET);
    addr_hit[4] = (reg_addr == RGB_CTRL4_OFFSET);
    addr_hit[5] = (reg_addr == RGB_CTRL5_OFFSET);
    addr_hit[6] = (reg_addr == RGB_CTRL6_OFFSET);
    addr_hit[7] = (reg_addr == RGB_CTRL7_OFFSET);
    addr_hit[8] = (reg_addr == RGB_CTRL8_OFFSET);
    addr_hit[9] = (reg_addr == RGB_CTRL9_OFFSET);
    addr_hit[10] = (reg_addr == RGB_CTRL10_OFFSET);
    addr_hit[11] = (reg_addr == RGB_CTRL11_OFFSET);
  end
  assign reg_error = (reg_we | reg_re) & ~|addr_hit;

  assign ctrl0_en_we = reg_we & addr_hit[0];
  assign ctrl0_en_wd = reg_wdata[0];
  assign ctrl0_mode_we = reg_we & addr_hit[0];
  assign ctrl0_mode_wd = reg_wdata[3:1];
  assign ctrl0_thr_we = reg_we & addr_hit[0];
  assign ctrl0_thr_wd = reg_wdata[11:4];
  assign ctrl1_en_we = reg_we & addr_hit[1];
  assign ctrl1_en_wd = reg_wdata[0];
  assign ctrl1_mode_we = reg_we & addr_hit[1];
  assign ctrl1_mode_wd = reg_wdata[3:1];
  assign ctrl1_thr_we = reg_we & addr_hit[1];
  assign ctrl1_thr_wd = reg_wdata[11:4];
  assign ctrl2_en_we = reg_we & addr_hit[2];
  assign ctrl2_en_wd = reg_wdata[0];
  assign ctrl2_mode_we = reg_we & addr_hit[2];
  assign ctrl2_mode_wd = reg_wdata[3:1];
  assign ctrl2_thr_we = reg_we & addr_hit[2];
  assign ctrl2_thr_wd = reg_wdata[11:4];
  assign ctrl3_en_we = reg_we & addr_hit[3];
  assign ctrl3_en_wd = reg_wdata[0];
  assign ctrl3_mode_we = reg_we & addr_hit[3];
  assign ctrl3_mode_wd = reg_wdata[3:1];
  assign ctrl3_thr_we = reg_we & addr_hit[3];
  assign ctrl3_thr_wd = reg_wdata[11:4];
  assign ctrl4_en_we = reg_we & addr_hit[4];
  assign ctrl4_en_wd = reg_wdata[0];
  assign ctrl4_mode_we = reg_we & addr_hit[4];
  assign ctrl4_mode_wd = reg_wdata[3:1];
  assign ctrl4_thr_we = reg_we & addr_hit[4];
  assign ctrl4_thr_wd = reg_wdata[11:4];
  assign ctrl5_en_we = reg_we & addr_hit[5];
  assign ctrl5_en_wd = reg_wdata[0];
  assign ctrl5_mode_we = reg_we & addr_hit[5];
  assign ctrl5_mode_wd = reg_wdata[3:1];
  assign ctrl5_thr_we = reg_we & addr_hit[5];
  assign ctrl5_thr_wd = reg_wdata[11:4];
  assign ctrl6_en_we = reg_we & addr_hit[6];
  assign ctrl6_en_wd = reg_wdata[0];
  assign ctrl6_mode_we = reg_we & addr_hit[6];
  assign ctrl6_mode_wd = reg_wdata[3:1];
  assign ctrl6_thr_we = reg_we & addr_hit[6];
  assign ctrl6_thr_wd = reg_wdata[11:4];
  assign ctrl7_en_we = reg_we & addr_hit[7];
  assign ctrl7_en_wd = reg_wdata[0];
  assign ctrl7_mode_we = reg_we & addr_hit[7];
  assign ctrl7_mode_wd = reg_wdata[3:1];
  assign ctrl7_thr_we = reg_we & addr_hit[7];
  assign ctrl7_thr_wd = reg_wdata[11:4];
  assign ctrl8_en_we = reg_we & addr_hit[8];
  assign ctrl8_en_wd = reg_wdata[0];
  assign ctrl8_mode_we = reg_we & addr_hit[8];
  assign ctrl8_mode_wd = reg_wdata[3:1];
  assign ctrl8_thr_we = reg_we & addr_hit[8];
  assign ctrl8_thr_wd = reg_wdata[11:4];
  assign ctrl9_en_we = reg_we & addr_hit[9];
  assign ctrl9_en_wd = reg_wdata[0];
  assign ctrl9_mode_we = reg_we & addr_hit[9];
  assign ctrl9_mode_wd = reg_wdata[3:1];
  assign ctrl9_thr_we = reg_we & addr_hit[9];
  assign ctrl9_thr_wd = reg_wdata[11:4];
  assign ctrl10_en_we = reg_we & addr_hit[10];
  assign ctrl10_en_wd = reg_wdata[0];
  assign ctrl10_mode_we = reg_we & addr_hit[10];
  assign ctrl10_mode_wd = reg_wdata[3:1];
  assign ctrl10_thr_we = reg_we & addr_hit[10];
  assign ctrl10_thr_wd = reg_wdata[11:4];
  assign ctrl11_en_we = reg_we & addr_hit[11];
  assign ctrl11_en_wd = reg_wdata[0];
  assign ctrl11_mode_we = reg_we & addr_hit[11];
  assign ctrl11_mode_wd = reg_wdata[3:1];
  assign ctrl11_thr_we = reg_we & addr_hit[11];
  assign ctrl11_thr_wd = reg_wdata[11:4];
  rgb_subreg #(.DW(1), .SwAccess(AccRW), .RESVAL(1'h0)) u_ctrl0_en (
    .clk_i, .rst_ni, .we(ctrl0_en_we), .wd(ctrl0_en_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl0.en.q), .qs(ctrl0_en_qs));
  rgb_subreg #(.DW(3), .SwAccess(AccRW), .RESVAL(3'h0)) u_ctrl0_mode (
    .clk_i, .rst_ni, .we(ctrl0_mode_we), .wd(ctrl0_mode_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl0.mode.q), .qs(ctrl0_mode_qs));
  rgb_subreg #(.DW(8), .SwAccess(AccRW), .RESVAL(8'h0)) u_ctrl0_thr (
    .clk_i, .rst_ni, .we(ctrl0_thr_we), .wd(ctrl0_thr_wd), .de(1'b0), .d('0),
    .qe(reg2hw.ctrl0.thr.qe), .q(reg2hw.ctrl0.thr.q), .qs(ctrl0_thr_qs));
  rgb_subreg #(.DW(4), .SwAccess(AccRO)) u_ctrl0_stat (
    .clk_i, .rst_ni, .we(1'b0), .wd('0), .de(hw2reg.ctrl0.stat.de), .d(hw2reg.ctrl0.stat.d),
    .qe(), .q(), .qs(ctrl0_stat_qs));
  rgb_subreg #(.DW(1), .SwAccess(AccRW), .RESVAL(1'h1)) u_ctrl1_en (
    .clk_i, .rst_ni, .we(ctrl1_en_we), .wd(ctrl1_en_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl1.en.q), .qs(ctrl1_en_qs));
  rgb_subreg #(.DW(3), .SwAccess(AccRW), .RESVAL(3'h1)) u_ctrl1_mode (
    .clk_i, .rst_ni, .we(ctrl1_mode_we), .wd(ctrl1_mode_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl1.mode.q), .qs(ctrl1_mode_qs));
  rgb_subreg #(.DW(8), .SwAccess(AccRW), .RESVAL(8'h1)) u_ctrl1_thr (
    .clk_i, .rst_ni, .we(ctrl1_thr_we), .wd(ctrl1_thr_wd), .de(1'b0), .d('0),
    .qe(reg2hw.ctrl1.thr.qe), .q(reg2hw.ctrl1.thr.q), .qs(ctrl1_thr_qs));
  rgb_subreg #(.DW(4), .SwAccess(AccRO)) u_ctrl1_stat (
    .clk_i, .rst_ni, .we(1'b0), .wd('0), .de(hw2reg.ctrl1.stat.de), .d(hw2reg.ctrl1.stat.d),
    .qe(), .q(), .qs(ctrl1_stat_qs));
  rgb_subreg #(.DW(1), .SwAccess(AccRW), .RESVAL(1'h0)) u_ctrl2_en (
    .clk_i, .rst_ni, .we(ctrl2_en_we), .wd(ctrl2_en_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl2.en.q), .qs(ctrl2_en_qs));
  rgb_subreg #(.DW(3), .SwAccess(AccRW), .RESVAL(3'h2)) u_ctrl2_mode (
    .clk_i, .rst_ni, .we(ctrl2_mode_we), .wd(ctrl2_mode_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl2.mode.q), .qs(ctrl2_mode_qs));
  rgb_subreg #(.DW(8), .SwAccess(AccRW), .RESVAL(8'h2)) u_ctrl2_thr (
    .clk_i, .rst_ni, .we(ctrl2_thr_we), .wd(ctrl2_thr_wd), .de(1'b0), .d('0),
    .qe(reg2hw.ctrl2.thr.qe), .q(reg2hw.ctrl2.thr.q), .qs(ctrl2_thr_qs));
  rgb_subreg #(.DW(4), .SwAccess(AccRO)) u_ctrl2_stat (
    .clk_i, .rst_ni, .we(1'b0), .wd('0), .de(hw2reg.ctrl2.stat.de), .d(hw2reg.ctrl2.stat.d),
    .qe(), .q(), .qs(ctrl2_stat_qs));
  rgb_subreg #(.DW(1), .SwAccess(AccRW), .RESVAL(1'h1)) u_ctrl3_en (
    .clk_i, .rst_ni, .we(ctrl3_en_we), .wd(ctrl3_en_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl3.en.q), .qs(ctrl3_en_qs));
  rgb_subreg #(.DW(3), .SwAccess(AccRW), .RESVAL(3'h3)) u_ctrl3_mode (
    .clk_i, .rst_ni, .we(ctrl3_mode_we), .wd(ctrl3_mode_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl3.mode.q), .qs(ctrl3_mode_qs));
  rgb_subreg #(.DW(8), .SwAccess(AccRW), .RESVAL(8'h3)) u_ctrl3_thr (
    .clk_i, .rst_ni, .we(ctrl3_thr_we), .wd(ctrl3_thr_wd), .de(1'b0), .d('0),
    .qe(reg2hw.ctrl3.thr.qe), .q(reg2hw.ctrl3.thr.q), .qs(ctrl3_thr_qs));
  rgb_subreg #(.DW(4), .SwAccess(AccRO)) u_ctrl3_stat (
    .clk_i, .rst_ni, .we(1'b0), .wd('0), .de(hw2reg.ctrl3.stat.de), .d(hw2reg.ctrl3.stat.d),
    .qe(), .q(), .qs(ctrl3_stat_qs));
  rgb_subreg #(.DW(1), .SwAccess(AccRW), .RESVAL(1'h0)) u_ctrl4_en (
    .clk_i, .rst_ni, .we(ctrl4_en_we), .wd(ctrl4_en_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl4.en.q), .qs(ctrl4_en_qs));
  rgb_subreg #(.DW(3), .SwAccess(AccRW), .RESVAL(3'h4)) u_ctrl4_mode (
    .clk_i, .rst_ni, .we(ctrl4_mode_we), .wd(ctrl4_mode_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl4.mode.q), .qs(ctrl4_mode_qs));
  rgb_subreg #(.DW(8), .SwAccess(AccRW), .RESVAL(8'h4)) u_ctrl4_thr (
    .clk_i, .rst_ni, .we(ctrl4_thr_we), .wd(ctrl4_thr_wd), .de(1'b0), .d('0),
    .qe(reg2hw.ctrl4.thr.qe), .q(reg2hw.ctrl4.thr.q), .qs(ctrl4_thr_qs));
  rgb_subreg #(.DW(4), .SwAccess(AccRO)) u_ctrl4_stat (
    .clk_i, .rst_ni, .we(1'b0), .wd('0), .de(hw2reg.ctrl4.stat.de), .d(hw2reg.ctrl4.stat.d),
    .qe(), .q(), .qs(ctrl4_stat_qs));
  rgb_subreg #(.DW(1), .SwAccess(AccRW), .RESVAL(1'h1)) u_ctrl5_en (
    .clk_i, .rst_ni, .we(ctrl5_en_we), .wd(ctrl5_en_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl5.en.q), .qs(ctrl5_en_qs));
  rgb_subreg #(.DW(3), .SwAccess(AccRW), .RESVAL(3'h5)) u_ctrl5_mode (
    .clk_i, .rst_ni, .we(ctrl5_mode_we), .wd(ctrl5_mode_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl5.mode.q), .qs(ctrl5_mode_qs));
  rgb_subreg #(.DW(8), .SwAccess(AccRW), .RESVAL(8'h5)) u_ctrl5_thr (
    .clk_i, .rst_ni, .we(ctrl5_thr_we), .wd(ctrl5_thr_wd), .de(1'b0), .d('0),
    .qe(reg2hw.ctrl5.thr.qe), .q(reg2hw.ctrl5.thr.q), .qs(ctrl5_thr_qs));
  rgb_subreg #(.DW(4), .SwAccess(AccRO)) u_ctrl5_stat (
    .clk_i, .rst_ni, .we(1'b0), .wd('0), .de(hw2reg.ctrl5.stat.de), .d(hw2reg.ctrl5.stat.d),
    .qe(), .q(), .qs(ctrl5_stat_qs));
  rgb_subreg #(.DW(1), .SwAccess(AccRW), .RESVAL(1'h0)) u_ctrl6_en (
    .clk_i, .rst_ni, .we(ctrl6_en_we), .wd(ctrl6_en_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl6.en.q), .qs(ctrl6_en_qs));
  rgb_subreg #(.DW(3), .SwAccess(AccRW), .RESVAL(3'h6)) u_ctrl6_mode (
    .clk_i, .rst_ni, .we(ctrl6_mode_we), .wd(ctrl6_mode_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl6.mode.q), .qs(ctrl6_mode_qs));
  rgb_subreg #(.DW(8), .SwAccess(AccRW), .RESVAL(8'h6)) u_ctrl6_thr (
    .clk_i, .rst_ni, .we(ctrl6_thr_we), .wd(ctrl6_thr_wd), .de(1'b0), .d('0),
    .qe(reg2hw.ctrl6.thr.qe), .q(reg2hw.ctrl6.thr.q), .qs(ctrl6_thr_qs));
  rgb_subreg #(.DW(4), .SwAccess(AccRO)) u_ctrl6_stat (
    .clk_i, .rst_ni, .we(1'b0), .wd('0), .de(hw2reg.ctrl6.stat.de), .d(hw2reg.ctrl6.stat.d),
    .qe(), .q(), .qs(ctrl6_stat_qs));
  rgb_subreg #(.DW(1), .SwAccess(AccRW), .RESVAL(1'h1)) u_ctrl7_en (
    .clk_i, .rst_ni, .we(ctrl7_en_we), .wd(ctrl7_en_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl7.en.q), .qs(ctrl7_en_qs));
  rgb_subreg #(.DW(3), .SwAccess(AccRW), .RESVAL(3'h7)) u_ctrl7_mode (
    .clk_i, .rst_ni, .we(ctrl7_mode_we), .wd(ctrl7_mode_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl7.mode.q), .qs(ctrl7_mode_qs));
  rgb_subreg #(.DW(8), .SwAccess(AccRW), .RESVAL(8'h7)) u_ctrl7_thr (
    .clk_i, .rst_ni, .we(ctrl7_thr_we), .wd(ctrl7_thr_wd), .de(1'b0), .d('0),
    .qe(reg2hw.ctrl7.thr.qe), .q(reg2hw.ctrl7.thr.q), .qs(ctrl7_thr_qs));
  rgb_subreg #(.DW(4), .SwAccess(AccRO)) u_ctrl7_stat (
    .clk_i, .rst_ni, .we(1'b0), .wd('0), .de(hw2reg.ctrl7.stat.de), .d(hw2reg.ctrl7.stat.d),
    .qe(), .q(), .qs(ctrl7_stat_qs));
  rgb_subreg #(.DW(1), .SwAccess(AccRW), .RESVAL(1'h0)) u_ctrl8_en (
    .clk_i, .rst_ni, .we(ctrl8_en_we), .wd(ctrl8_en_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl8.en.q), .qs(ctrl8_en_qs));
  rgb_subreg #(.DW(3), .SwAccess(AccRW), .RESVAL(3'h0)) u_ctrl8_mode (
    .clk_i, .rst_ni, .we(ctrl8_mode_we), .wd(ctrl8_mode_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl8.mode.q), .qs(ctrl8_mode_qs));
  rgb_subreg #(.DW(8), .SwAccess(AccRW), .RESVAL(8'h8)) u_ctrl8_thr (
    .clk_i, .rst_ni, .we(ctrl8_thr_we), .wd(ctrl8_thr_wd), .de(1'b0), .d('0),
    .qe(reg2hw.ctrl8.thr.qe), .q(reg2hw.ctrl8.thr.q), .qs(ctrl8_thr_qs));
  rgb_subreg #(.DW(4), .SwAccess(AccRO)) u_ctrl8_stat (
    .clk_i, .rst_ni, .we(1'b0), .wd('0), .de(hw2reg.ctrl8.stat.de), .d(hw2reg.ctrl8.stat.d),
    .qe(), .q(), .qs(ctrl8_stat_qs));
  rgb_subreg #(.DW(1), .SwAccess(AccRW), .RESVAL(1'h1)) u_ctrl9_en (
    .clk_i, .rst_ni, .we(ctrl9_en_we), .wd(ctrl9_en_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl9.en.q), .qs(ctrl9_en_qs));
  rgb_subreg #(.DW(3), .SwAccess(AccRW), .RESVAL(3'h1)) u_ctrl9_mode (
    .clk_i, .rst_ni, .we(ctrl9_mode_we), .wd(ctrl9_mode_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl9.mode.q), .qs(ctrl9_mode_qs));
  rgb_subreg #(.DW(8), .SwAccess(AccRW), .RESVAL(8'h9)) u_ctrl9_thr (
    .clk_i, .rst_ni, .we(ctrl9_thr_we), .wd(ctrl9_thr_wd), .de(1'b0), .d('0),
    .qe(reg2hw.ctrl9.thr.qe), .q(reg2hw.ctrl9.thr.q), .qs(ctrl9_thr_qs));
  rgb_subreg #(.DW(4), .SwAccess(AccRO)) u_ctrl9_stat (
    .clk_i, .rst_ni, .we(1'b0), .wd('0), .de(hw2reg.ctrl9.stat.de), .d(hw2reg.ctrl9.stat.d),
    .qe(), .q(), .qs(ctrl9_stat_qs));
  rgb_subreg #(.DW(1), .SwAccess(AccRW), .RESVAL(1'h0)) u_ctrl10_en (
    .clk_i, .rst_ni, .we(ctrl10_en_we), .wd(ctrl10_en_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl10.en.q), .qs(ctrl10_en_qs));
  rgb_subreg #(.DW(3), .SwAccess(AccRW), .RESVAL(3'h2)) u_ctrl10_mode (
    .clk_i, .rst_ni, .we(ctrl10_mode_we), .wd(ctrl10_mode_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl10.mode.q), .qs(ctrl10_mode_qs));
  rgb_subreg #(.DW(8), .SwAccess(AccRW), .RESVAL(8'ha)) u_ctrl10_thr (
    .clk_i, .rst_ni, .we(ctrl10_thr_we), .wd(ctrl10_thr_wd), .de(1'b0), .d('0),
    .qe(reg2hw.ctrl10.thr.qe), .q(reg2hw.ctrl10.thr.q), .qs(ctrl10_thr_qs));
  rgb_subreg #(.DW(4), .SwAccess(AccRO)) u_ctrl10_stat (
    .clk_i, .rst_ni, .we(1'b0), .wd('0), .de(hw2reg.ctrl10.stat.de), .d(hw2reg.ctrl10.stat.d),
    .qe(), .q(), .qs(ctrl10_stat_qs));
  rgb_subreg #(.DW(1), .SwAccess(AccRW), .RESVAL(1'h1)) u_ctrl11_en (
    .clk_i, .rst_ni, .we(ctrl11_en_we), .wd(ctrl11_en_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl11.en.q), .qs(ctrl11_en_qs));
  rgb_subreg #(.DW(3), .SwAccess(AccRW), .RESVAL(3'h3)) u_ctrl11_mode (
    .clk_i, .rst_ni, .we(ctrl11_mode_we), .wd(ctrl11_mode_wd), .de(1'b0), .d('0),
    .qe(), .q(reg2hw.ctrl11.mode.q), .qs(ctrl11_mode_qs));
  rgb_subreg #(.DW(8), .SwAccess(AccRW), .RESVAL(8'hb)) u_ctrl11_thr (
    .clk_i, .rst_ni, .we(ctrl11_thr_we), .wd(ctrl11_thr_wd), .de(1'b0), .d('0),
    .qe(reg2hw.ctrl11.thr.qe), .q(reg2hw.ctrl11.thr.q), .qs(ctrl11_thr_qs));
  rgb_subreg #(.DW(4), .SwAccess(AccRO)) u_ctrl11_stat (
    .clk_i, .rst_ni, .we(1'b0), .wd('0), .de(hw2reg.ctrl11.stat.de), .d(hw2reg.ctrl11.stat.d),
    .qe(), .q(), .qs(ctrl11_stat_qs));

  always_comb begin
    reg_rdata = '0;
    unique case (1'b1)
      addr_hit[0]: begin
        reg_rdata[0] = ctrl0_en_qs;
        reg_rdata[3:1] = ctrl0_mode_qs;
        reg_rdata[11:4] = ctrl0_thr_qs;
        reg_rdata[15:12] = ctrl0_stat_qs;
      end
      addr_hit[1]: begin
        reg_rdata[0] = ctrl1_en_qs;
        reg_rdata[3:1] = ctrl1_mode_qs;
        reg_rdata[11:4] = ctrl1_thr_qs;
        reg_rdata[15:12] = ctrl1_stat_qs;
      end
      addr_hit[2]: begin
        reg_rdata[0] = ctrl2_en_qs;
        reg_rdata[3:1] = ctrl2_mode_qs;
        reg_rdata[11:4] = ctrl2_thr_qs;
        reg_rdata[15:12] = ctrl2_stat_qs;
      end
      addr_hit[3]: begin
        reg_rdata[0] = ctrl3_en_qs;
        reg_rdata[3:1] = ctrl3_mode_qs;
        reg_rdata[11:4] = ctrl3_thr_qs;
        reg_rdata[15:12] = ctrl3_stat_qs;
      end
      addr_hit[4]: begin
        reg_rdata[0] = ctrl4_en_qs;
        reg_rdata[3:1] = ctrl4_mode_qs;
        reg_rdata[11:4] = ctrl4_thr_qs;
        reg_rdata[15:12] = ctrl4_stat_qs;
      end
      addr_hit[5]: begin
        reg_rdata[0] = ctrl5_en_qs;
        reg_rdata[3:1] = ctrl5_mode_qs;
        reg_rdata[11:4] = ctrl5_thr_qs;
        reg_rdata[15:12] = ctrl5_stat_qs;
      end
      addr_hit[6]: begin
        reg_rdata[0] = ctrl6_en_qs;
        reg_rdata[3:1] = ctrl6_mode_qs;
        reg_rdata[11:4] = ctrl6_thr_qs;
        reg_rdata[15:12] = ctrl6_stat_qs;
      end
      addr_hit[7]: begin
        reg_rdata[0] = ctrl7_en_qs;
        reg_rdata[3:1] = ctrl7_mode_qs;
        reg_rdata[11:4] = ctrl7_thr_qs;
        reg_rdata[15:12] = ctrl7_stat_qs;
      end
      addr_hit[8]: begin
        reg_rdata[0] = ctrl8_en_qs;
        reg_rdata[3:1] = ctrl8_mode_qs;
        reg_rdata[11:4] = ctrl8_thr_qs;
        reg_rdata[15:12] = ctrl8_stat_qs;
      end
      addr_hit[9]: begin
        reg_rdata[0] = ctrl9_en_qs;
        reg_rdata[3:1] = ctrl9_mode_qs;
        reg_rdata[11:4] = ctrl9_thr_qs;
        reg_rdata[15:12] = ctrl9_stat_qs;
      end
      addr_hit[10]: begin
        reg_rdata[0] = ctrl10_en_qs;
        reg_rdata[3:1] = ctrl10_mode_qs;
        reg_rdata[11:4] = ctrl10_thr_qs;
        reg_rdata[15:12] = ctrl10_stat_qs;
      end
      addr_hit[11]: begin
        reg_rdata[0] = ctrl11_en_qs;
        reg_rdata[3:1] = ctrl11_mode_qs;
        reg_rdata[11:4] = ctrl11_thr_qs;
        reg_rdata[15:12] = ctrl11_stat_qs;
      end
      default: reg_rdata = '1;
    endcase
  end
endmodule
