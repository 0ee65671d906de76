// Primitive cells and register blocks in the styles of open-source IP libraries: a hardened
// counter kept twice, fixed-priority and round-robin arbiters, a Wishbone register slave, a
// lane register file of packed 3-D arrays, a branch unit with parallel_case selectors.

// A hardened counter: two copies counting in opposite directions, an error when they disagree.
module prim_count #(
  parameter int Width = 4,
  parameter logic [Width-1:0] ResetValue = '0
) (
  input  logic             clk_i,
  input  logic             rst_ni,
  input  logic             clr_i,
  input  logic             set_i,
  input  logic [Width-1:0] set_cnt_i,
  input  logic             incr_en_i,
  input  logic             decr_en_i,
  input  logic [Width-1:0] step_i,
  output logic [Width-1:0] cnt_o,
  output logic [Width-1:0] cnt_after_commit_o,
  output logic             err_o
);
  localparam int NumCnt = 2;
  localparam logic [NumCnt*Width-1:0] ResetValues = {{Width{1'b1}} - ResetValue, ResetValue};
  logic [NumCnt-1:0][Width-1:0] cnt_d, cnt_q, fpv_force;
  logic [NumCnt-1:0][Width:0] ext_cnt;
  assign fpv_force = '0;

  for (genvar k = 0; k < NumCnt; k++) begin : gen_cnts
    logic [Width-1:0] cnt_set, cnt_step;
    assign cnt_set = (k == 0) ? set_cnt_i : {Width{1'b1}} - set_cnt_i;
    logic [Width:0] sum;
    always_comb begin
      sum = {1'b0, cnt_q[k]};
      if ((k == 0 && incr_en_i) || (k == 1 && decr_en_i)) sum = sum + step_i;
      if ((k == 0 && decr_en_i) || (k == 1 && incr_en_i)) sum = sum - step_i;
    end
    assign ext_cnt[k] = sum;
    // Saturate instead of wrapping.
    assign cnt_step = ext_cnt[k][Width] ? ((k == 0) == incr_en_i ? {Width{1'b1}} : '0) : ext_cnt[k][Width-1:0];
    assign cnt_d[k] = clr_i ? ResetValues[k*Width +: Width] : set_i ? cnt_set : cnt_step;
    always_ff @(posedge clk_i or negedge rst_ni) begin
      if (!rst_ni) cnt_q[k] <= ResetValues[k*Width +: Width];
      else cnt_q[k] <= cnt_d[k] ^ fpv_force[k];
    end
  end

  assign cnt_o = cnt_q[0];
  assign cnt_after_commit_o = cnt_d[0];
  assign err_o = (cnt_q[0] + cnt_q[1]) != {Width{1'b1}};
endmodule

module prim_count_wrap (
  input  logic       clk_i, rst_ni, clr_i, set_i, incr_en_i, decr_en_i,
  input  logic [3:0] set_cnt_i, step_i,
  output logic [3:0] cnt_o, cnt_after_commit_o,
  output logic       err_o
);
  prim_count #(.Width(4), .ResetValue(4'd3)) u_cnt (.*);
endmodule

// Fixed-priority and round-robin arbiters in the style of primitive cell libraries.
module prim_arbiter_fixed #(
  parameter int N = 8,
  parameter int DW = 32,
  localparam int IdxW = $clog2(N)
) (
  input  logic [N-1:0]         req_i,
  input  logic [N-1:0][DW-1:0] data_i,
  output logic [N-1:0]         gnt_o,
  output logic [IdxW-1:0]      idx_o,
  output logic                 valid_o,
  output logic [DW-1:0]        data_o
);
  always_comb begin
    gnt_o   = '0;
    idx_o   = '0;
    valid_o = 1'b0;
    data_o  = '0;
    for (int i = 0; i < N; i++) begin
      if (req_i[i] && !valid_o) begin
        gnt_o[i] = 1'b1;
        idx_o    = IdxW'(i);
        valid_o  = 1'b1;
        data_o   = data_i[i];
      end
    end
  end
endmodule

module prim_arbiter_rr #(
  parameter int N = 4
) (
  input  logic         clk_i,
  input  logic         rst_ni,
  input  logic [N-1:0] req_i,
  output logic [N-1:0] gnt_o
);
  logic [N-1:0] mask_q, masked, gnt_masked, gnt_raw;
  assign masked = req_i & mask_q;
  // Lowest set bit of each vector.
  assign gnt_masked = masked & ~(masked - 1'b1);
  assign gnt_raw    = req_i & ~(req_i - 1'b1);
  assign gnt_o = (|masked) ? gnt_masked : gnt_raw;
  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) mask_q <= '1;
    else if (|gnt_o) begin
      // Requests above the granted one go first next time.
      for (int i = 0; i < N; i++) mask_q[i] <= |(gnt_o & ((1 << i) - 1));
    end
  end
endmodule

module prim_arbiter_pair (
  input  logic        clk_i,
  input  logic        rst_ni,
  input  logic [5:0]  req_i,
  input  logic [5:0][3:0] data_i,
  output logic [5:0]  gnt_o,
  output logic [2:0]  idx_o,
  output logic        valid_o,
  output logic [3:0]  data_o,
  output logic [3:0]  rr_gnt_o
);
  prim_arbiter_fixed #(.N(6), .DW(4)) u_fixed (.*);
  prim_arbiter_rr #(.N(4)) u_rr (.clk_i, .rst_ni, .req_i(req_i[3:0]), .gnt_o(rr_gnt_o));
endmodule

// A Wishbone register slave: byte selects, an acknowledge a cycle later, a read-only
// identification word, a write-one-to-clear status register and a counter, localparam addresses.
module wb_regs #(parameter [31:0] ID = 32'hC0FFEE01) (
  input             wb_clk_i,
  input             wb_rst_i,
  input      [3:0]  wb_adr_i,
  input      [31:0] wb_dat_i,
  input      [3:0]  wb_sel_i,
  input             wb_we_i,
  input             wb_cyc_i,
  input             wb_stb_i,
  input             ev_i,
  output reg [31:0] wb_dat_o,
  output reg        wb_ack_o,
  output            irq_o
);
  localparam ADR_ID = 4'h0, ADR_CTRL = 4'h4, ADR_STAT = 4'h8, ADR_CNT = 4'hC;
  reg [31:0] ctrl;
  reg [7:0]  stat;
  reg [15:0] cnt;
  wire       wb_req = wb_cyc_i & wb_stb_i & ~wb_ack_o;
  wire       wr = wb_req & wb_we_i;
  integer    b;
  always @(posedge wb_clk_i) begin
    if (wb_rst_i) begin
      ctrl <= 32'h0;
      stat <= 8'h0;
      cnt <= 16'h0;
      wb_ack_o <= 1'b0;
    end else begin
      wb_ack_o <= wb_req;
      if (ctrl[0]) cnt <= cnt + 1'b1;
      if (ev_i) stat[0] <= 1'b1;
      if (cnt == ctrl[31:16] && ctrl[0]) stat[1] <= 1'b1;
      if (wr && wb_adr_i == ADR_CTRL)
        for (b = 0; b < 4; b = b + 1)
          if (wb_sel_i[b]) ctrl[b*8 +: 8] <= wb_dat_i[b*8 +: 8];
      if (wr && wb_adr_i == ADR_STAT && wb_sel_i[0]) stat <= stat & ~wb_dat_i[7:0];
      if (wr && wb_adr_i == ADR_CNT) cnt <= wb_dat_i[15:0];
    end
  end
  always @(posedge wb_clk_i)
    case (wb_adr_i)
      ADR_ID:   wb_dat_o <= ID;
      ADR_CTRL: wb_dat_o <= ctrl;
      ADR_STAT: wb_dat_o <= {24'h0, stat};
      ADR_CNT:  wb_dat_o <= {16'h0, cnt};
      default:  wb_dat_o <= 32'h0;
    endcase
  assign irq_o = |(stat & ctrl[15:8]);
endmodule

// A register file of lanes held as packed 3-D arrays: a write by variable lane and word, a
// read by variable lane, word and byte.
module lane_regfile (
  input  logic       clk,
  input  logic       we,
  input  logic [1:0] wl,
  input  logic [1:0] ww,
  input  logic [15:0] wd,
  input  logic [1:0] rl,
  input  logic [1:0] rw,
  input  logic       rb,
  output logic [7:0] rd_byte,
  output logic [15:0] rd_word,
  output logic [63:0] rd_lane
);
  logic [3:0][3:0][1:0][7:0] mem;
  always_ff @(posedge clk)
    if (we) mem[wl][ww] <= wd;
  assign rd_byte = mem[rl][rw][rb];
  assign rd_word = mem[rl][rw];
  assign rd_lane = mem[rl];
endmodule

// A decoder written with parallel_case pragmas on one-hot selectors and a register file read
// through always @* with a default; signed compares on operands declared signed.
module branch_unit (
  input clk, input resetn,
  input [2:0] funct3, input [31:0] a, input [31:0] b,
  input [4:0] waddr, input wen, input [31:0] wdata, input [4:0] raddr,
  output reg [31:0] res, output reg cmp, output reg [31:0] rdata
);
  reg is_beq, is_bne, is_blt, is_bge, is_bltu, is_bgeu;
  always @* begin
    {is_beq, is_bne, is_blt, is_bge, is_bltu, is_bgeu} = 0;
    (* parallel_case *)
    case (funct3)
      3'b000: is_beq = 1;
      3'b001: is_bne = 1;
      3'b100: is_blt = 1;
      3'b101: is_bge = 1;
      3'b110: is_bltu = 1;
      3'b111: is_bgeu = 1;
    endcase
  end
  always @* begin
    cmp = 1'bx;
    (* parallel_case, full_case *)
    case (1'b1)
      is_beq: cmp = a == b;
      is_bne: cmp = a != b;
      is_blt: cmp = $signed(a) < $signed(b);
      is_bge: cmp = $signed(a) >= $signed(b);
      is_bltu: cmp = a < b;
      is_bgeu: cmp = a >= b;
      default: cmp = 0;
    endcase
  end
  always @* begin
    res = 32'bx;
    case (funct3) // synopsys parallel_case
      3'b000: res = a + b;
      3'b100: res = a ^ b;
      3'b110: res = a | b;
      3'b111: res = a & b;
      default: res = a - b;
    endcase
  end
  reg [31:0] regs [0:31];
  always @(posedge clk) if (resetn && wen && waddr != 0) regs[waddr] <= wdata;
  always @* begin
    rdata = 0;
    if (raddr != 0) rdata = regs[raddr];
  end
endmodule
