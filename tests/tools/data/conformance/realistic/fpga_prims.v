// A vendor-style primitive wrapper set and clock-domain-crossing cells: behavioural models
// hidden from synthesis behind translate_off pragmas and `ifdef SYNTHESIS, synchroniser
// flops carrying the attributes placement tools read, a pulse synchroniser, a reset bridge,
// a handshake crossing for a bus value, and wrappers of I/O and clock buffers.
`timescale 1ns / 1ps

module fp_ibuf (
  (* keep = "true" *) input wire I,
  output wire O
);
  assign O = I;
endmodule

module fp_obuft (input wire I, input wire T, output wire O);
  assign O = T ? 1'bz : I;
endmodule

module fp_iobuf (input wire I, input wire T, output wire O, inout wire IO);
  assign IO = T ? 1'bz : I;
  assign O = IO;
endmodule

module fp_bufg (input wire I, output wire O);
`ifdef SYNTHESIS
  // The synthesis tool maps this onto a global clock buffer.
  assign O = I;
`else
  buf #(0.1) b0 (O, I);
`endif
endmodule

module fp_bufgce (input wire I, input wire CE, output wire O);
  reg en_latched;
  // synopsys translate_off
  initial en_latched = 1'b0;
  // synopsys translate_on
  always @(I or CE)
    if (!I) en_latched = CE;
  assign O = I & en_latched;
endmodule

module fp_fdre #(parameter [0:0] INIT = 1'b0) (
  input  wire C,
  input  wire CE,
  input  wire R,
  input  wire D,
  output reg  Q
);
  initial Q = INIT;
  always @(posedge C)
    if (R) Q <= 1'b0;
    else if (CE) Q <= D;
endmodule

module fp_srl16 #(parameter [15:0] INIT = 16'h0000) (
  input  wire       CLK,
  input  wire       CE,
  input  wire       D,
  input  wire [3:0] A,
  output wire       Q
);
  reg [15:0] sr;
  initial sr = INIT;
  always @(posedge CLK)
    if (CE) sr <= {sr[14:0], D};
  assign Q = sr[A];
endmodule

module fp_sync_bit #(parameter STAGES = 3, parameter [0:0] INIT = 1'b0) (
  input  wire clk,
  input  wire d,
  output wire q
);
  (* async_reg = "true", shreg_extract = "no", keep = "true" *)
  reg [STAGES-1:0] sync_ff = {STAGES{INIT}};
  always @(posedge clk) sync_ff <= {sync_ff[STAGES-2:0], d};
  assign q = sync_ff[STAGES-1];
endmodule

module fp_reset_bridge #(parameter STAGES = 2) (
  input  wire clk,
  input  wire arst_n,
  output wire srst_n
);
  (* async_reg = "true" *) (* dont_touch = "yes" *) reg [STAGES-1:0] chain;
  always @(posedge clk or negedge arst_n)
    if (!arst_n) chain <= {STAGES{1'b0}};
    else chain <= {chain[STAGES-2:0], 1'b1};
  assign srst_n = chain[STAGES-1];
endmodule

module fp_pulse_sync (
  input  wire src_clk,
  input  wire src_pulse,
  input  wire dst_clk,
  output wire dst_pulse
);
  reg toggle = 1'b0;
  always @(posedge src_clk) if (src_pulse) toggle <= ~toggle;
  wire toggle_s;
  fp_sync_bit #(.STAGES(2)) u_sync (.clk(dst_clk), .d(toggle), .q(toggle_s));
  reg toggle_d = 1'b0;
  always @(posedge dst_clk) toggle_d <= toggle_s;
  assign dst_pulse = toggle_s ^ toggle_d;
endmodule

module fp_bus_cdc #(parameter W = 16) (
  input  wire         src_clk,
  input  wire         src_rst_n,
  input  wire [W-1:0] src_data,
  input  wire         src_valid,
  output wire         src_busy,
  input  wire         dst_clk,
  input  wire         dst_rst_n,
  output reg  [W-1:0] dst_data,
  output reg          dst_valid
);
  (* keep *) reg [W-1:0] hold;
  reg req;
  wire req_s, ack;
  reg req_d;

  always @(posedge src_clk or negedge src_rst_n)
    if (!src_rst_n) begin
      hold <= {W{1'b0}};
      req <= 1'b0;
    end else if (src_valid && !src_busy) begin
      hold <= src_data;
      req <= ~req;
    end
  assign src_busy = req != ack;

  fp_sync_bit u_req (.clk(dst_clk), .d(req), .q(req_s));
  always @(posedge dst_clk or negedge dst_rst_n)
    if (!dst_rst_n) begin
      req_d <= 1'b0;
      dst_valid <= 1'b0;
      dst_data <= {W{1'b0}};
    end else begin
      req_d <= req_s;
      dst_valid <= req_s ^ req_d;
      if (req_s ^ req_d) dst_data <= hold;
    end
  fp_sync_bit u_ack (.clk(src_clk), .d(req_d), .q(ack));

  // synthesis translate_off
  always @(posedge src_clk)
    if (src_valid && src_busy)
      $display("%m: value %h dropped at %t", src_data, $time);
  // synthesis translate_on
endmodule

(* black_box *)
module fp_pll (
  input  wire clk_in,
  input  wire rst,
  output wire clk_out0,
  output wire clk_out1,
  output wire locked
);
// pragma translate_off
  reg c0 = 1'b0, c1 = 1'b0, lk = 1'b0;
  always @(posedge clk_in) c0 <= ~c0;
  always @(posedge c0) c1 <= ~c1;
  always @(posedge clk_in or posedge rst)
    if (rst) lk <= 1'b0;
    else lk <= 1'b1;
  assign clk_out0 = c0;
  assign clk_out1 = c1;
  assign locked = lk;
// pragma translate_on
endmodule

module fp_top (
  input  wire       pad_clk,
  input  wire       pad_rst_n,
  input  wire [7:0] pad_in,
  inout  wire [3:0] pad_io,
  output wire       pad_out
);
  wire clk_i, clk_g, clk_a, clk_b, locked, rst_n_a, rst_n_b;
  wire [7:0] din;
  wire [3:0] io_in;

  fp_ibuf u_ibuf_clk (.I(pad_clk), .O(clk_i));
  fp_bufg u_bufg (.I(clk_i), .O(clk_g));
  fp_pll u_pll (.clk_in(clk_g), .rst(~pad_rst_n), .clk_out0(clk_a), .clk_out1(clk_b), .locked(locked));
  fp_reset_bridge u_rst_a (.clk(clk_a), .arst_n(pad_rst_n & locked), .srst_n(rst_n_a));
  fp_reset_bridge #(3) u_rst_b (.clk(clk_b), .arst_n(pad_rst_n & locked), .srst_n(rst_n_b));

  genvar i;
  generate
    for (i = 0; i < 8; i = i + 1) begin : g_in
      fp_ibuf u_ib (.I(pad_in[i]), .O(din[i]));
    end
    for (i = 0; i < 4; i = i + 1) begin : g_io
      fp_iobuf u_io (.I(din[i]), .T(din[i+4]), .O(io_in[i]), .IO(pad_io[i]));
    end
  endgenerate

  wire [7:0] data_b;
  wire valid_b, busy_a;
  fp_bus_cdc #(.W(8)) u_cdc (.src_clk(clk_a), .src_rst_n(rst_n_a), .src_data(din), .src_valid(|io_in),
                             .src_busy(busy_a), .dst_clk(clk_b), .dst_rst_n(rst_n_b), .dst_data(data_b),
                             .dst_valid(valid_b));
  wire q, pulse_b, gated;
  fp_srl16 #(.INIT(16'h8001)) u_srl (.CLK(clk_b), .CE(valid_b), .D(data_b[0]), .A(data_b[4:1]), .Q(q));
  fp_pulse_sync u_ps (.src_clk(clk_a), .src_pulse(busy_a), .dst_clk(clk_b), .dst_pulse(pulse_b));
  fp_bufgce u_gate (.I(clk_b), .CE(pulse_b), .O(gated));
  wire q_r;
  fp_fdre #(.INIT(1'b1)) u_ff (.C(gated), .CE(1'b1), .R(~rst_n_b), .D(q), .Q(q_r));
  fp_obuft u_ob (.I(q_r), .T(1'b0), .O(pad_out));
endmodule
