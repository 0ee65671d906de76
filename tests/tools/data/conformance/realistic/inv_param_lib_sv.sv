// A reusable-component library in the style that forces every instantiation to set its
// parameters: integer parameters default to the string "inv" through a macro, widths are
// computed with safe-clog2 and max macros, and the components chain valid/ready and
// valid/yumi handshakes.
`define IPL_INV_PARAM(param) param = "inv"
`define IPL_SAFE_CLOG2(x) ( ((x) == 1) ? 1 : $clog2((x)))
`define IPL_MAX(x, y) (((x) > (y)) ? (x) : (y))
`define IPL_MIN(x, y) (((x) < (y)) ? (x) : (y))

module ipl_fifo_1r1w #(
  parameter `IPL_INV_PARAM(width_p),
  parameter `IPL_INV_PARAM(els_p),
  parameter ready_then_valid_p = 0,
  localparam ptr_width_lp = `IPL_SAFE_CLOG2(els_p)
) (
  input                clk_i,
  input                reset_i,
  input  [width_p-1:0] data_i,
  input                v_i,
  output               ready_o,
  output               v_o,
  output [width_p-1:0] data_o,
  input                yumi_i
);
  logic [width_p-1:0]      mem_r [els_p-1:0];
  logic [ptr_width_lp-1:0] rptr_r, wptr_r;
  logic [ptr_width_lp:0]   count_r;

  wire enq = ready_then_valid_p ? v_i : (v_i & ready_o);
  wire deq = yumi_i;

  assign ready_o = (count_r != ptr_width_lp'(els_p));
  assign v_o     = (count_r != '0);
  assign data_o  = mem_r[rptr_r];

  always_ff @(posedge clk_i) begin
    if (reset_i) begin
      rptr_r  <= '0;
      wptr_r  <= '0;
      count_r <= '0;
    end else begin
      if (enq) begin
        mem_r[wptr_r] <= data_i;
        wptr_r <= (wptr_r == ptr_width_lp'(els_p - 1)) ? '0 : wptr_r + 1'b1;
      end
      if (deq) rptr_r <= (rptr_r == ptr_width_lp'(els_p - 1)) ? '0 : rptr_r + 1'b1;
      count_r <= count_r + enq - deq;
    end
  end
endmodule

module ipl_serial_in_parallel_out #(
  parameter `IPL_INV_PARAM(width_p),
  parameter `IPL_INV_PARAM(els_p),
  localparam cnt_width_lp = `IPL_SAFE_CLOG2(els_p + 1)
) (
  input                           clk_i,
  input                           reset_i,
  input                           v_i,
  input  [width_p-1:0]            data_i,
  output                          ready_o,
  output [els_p-1:0][width_p-1:0] data_o,
  output                          v_o,
  input                           yumi_i
);
  logic [els_p-1:0][width_p-1:0] shift_r;
  logic [cnt_width_lp-1:0]       count_r;

  assign ready_o = (count_r != cnt_width_lp'(els_p)) | yumi_i;
  assign v_o     = (count_r == cnt_width_lp'(els_p));
  assign data_o  = shift_r;

  always_ff @(posedge clk_i) begin
    if (reset_i) count_r <= '0;
    else if (yumi_i) count_r <= (v_i ? cnt_width_lp'(1) : '0);
    else if (v_i & ready_o) count_r <= count_r + 1'b1;
    if (v_i & ready_o) shift_r <= {shift_r[els_p-2:0], data_i};
  end
endmodule

module ipl_adapter #(
  parameter `IPL_INV_PARAM(in_width_p),
  parameter `IPL_INV_PARAM(ratio_p),
  localparam out_width_lp = in_width_p * ratio_p,
  localparam buf_els_lp = `IPL_MAX(2, `IPL_MIN(ratio_p, 4))
) (
  input                     clk_i,
  input                     reset_i,
  input  [in_width_p-1:0]   data_i,
  input                     v_i,
  output                    ready_o,
  output [out_width_lp-1:0] data_o,
  output                    v_o,
  input                     yumi_i
);
  logic                              sipo_v, sipo_yumi, fifo_ready;
  logic [ratio_p-1:0][in_width_p-1:0] sipo_data;

  ipl_serial_in_parallel_out #(.width_p(in_width_p), .els_p(ratio_p)) sipo (
    .clk_i, .reset_i, .v_i, .data_i, .ready_o,
    .data_o(sipo_data), .v_o(sipo_v), .yumi_i(sipo_yumi)
  );

  assign sipo_yumi = sipo_v & fifo_ready;

  ipl_fifo_1r1w #(.width_p(out_width_lp), .els_p(buf_els_lp)) fifo (
    .clk_i, .reset_i, .data_i(sipo_data), .v_i(sipo_v), .ready_o(fifo_ready),
    .v_o, .data_o, .yumi_i
  );
endmodule

module ipl_top (
  input         clk_i,
  input         reset_i,
  input  [7:0]  data_i,
  input         v_i,
  output        ready_o,
  output [31:0] data_o,
  output        v_o,
  input         yumi_i
);
  ipl_adapter #(.in_width_p(8), .ratio_p(4)) adapt (.*);
endmodule
