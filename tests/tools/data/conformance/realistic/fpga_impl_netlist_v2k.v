// A placed-and-routed netlist written back for timing simulation: hierarchy flattened into
// escaped names holding '/', '[' and ']', constant nets named <const0>/<const1>, LUT contents
// as INIT parameters both in the instance and through defparam, DONT_TOUCH and KEEP attributes
// on cells and nets, and simple behavioural models of the library cells it uses.
`timescale 1 ps / 1 ps

(* STRUCTURAL_NETLIST = "yes" *)
module fin_counter_impl
   (clk,
    rst,
    \en_in[0] ,
    \en_in[1] ,
    count,
    wrap);
  input clk;
  input rst;
  input \en_in[0] ;
  input \en_in[1] ;
  output [3:0]count;
  output wrap;

  wire \<const0> ;
  wire \<const1> ;
  wire clk;
  wire clk_IBUF;
  wire clk_IBUF_BUFG;
  wire rst;
  wire rst_IBUF;
  wire [3:0]count;
  wire [3:0]count_OBUF;
  wire \en_in[0] ;
  wire \en_in[1] ;
  wire en_IBUF_0;
  wire en_IBUF_1;
  (* DONT_TOUCH *) wire \u_cnt/en_both ;
  wire \u_cnt/q_reg_n_0_[0] ;
  wire \u_cnt/q_reg_n_0_[1] ;
  wire \u_cnt/q_reg_n_0_[2] ;
  wire \u_cnt/q_reg_n_0_[3] ;
  wire [3:0]\u_cnt/p_0_in ;
  wire \u_cnt/wrap_i_1_n_0 ;
  wire wrap;
  wire wrap_OBUF;
  (* KEEP = "true" *) wire \n_0_ ;

  GND_X GND
       (.G(\<const0> ));
  VCC_X VCC
       (.P(\<const1> ));
  (* BOX_TYPE = "PRIMITIVE" *)
  BUFG_X clk_IBUF_BUFG_inst
       (.I(clk_IBUF),
        .O(clk_IBUF_BUFG));
  IBUF_X clk_IBUF_inst
       (.I(clk),
        .O(clk_IBUF));
  IBUF_X rst_IBUF_inst
       (.I(rst),
        .O(rst_IBUF));
  IBUF_X \en_in_IBUF[0]_inst
       (.I(\en_in[0] ),
        .O(en_IBUF_0));
  IBUF_X \en_in_IBUF[1]_inst
       (.I(\en_in[1] ),
        .O(en_IBUF_1));
  OBUF_X \count_OBUF[0]_inst
       (.I(count_OBUF[0]),
        .O(count[0]));
  OBUF_X \count_OBUF[1]_inst
       (.I(count_OBUF[1]),
        .O(count[1]));
  OBUF_X \count_OBUF[2]_inst
       (.I(count_OBUF[2]),
        .O(count[2]));
  OBUF_X \count_OBUF[3]_inst
       (.I(count_OBUF[3]),
        .O(count[3]));
  OBUF_X wrap_OBUF_inst
       (.I(wrap_OBUF),
        .O(wrap));
  (* DONT_TOUCH *)
  LUT2_X #(
    .INIT(4'h8))
    \u_cnt/en_both_inst
       (.I0(en_IBUF_0),
        .I1(en_IBUF_1),
        .O(\u_cnt/en_both ));
  (* SOFT_HLUTNM = "soft_lutpair0" *)
  LUT1_X #(
    .INIT(2'h1))
    \u_cnt/q[0]_i_1
       (.I0(\u_cnt/q_reg_n_0_[0] ),
        .O(\u_cnt/p_0_in [0]));
  (* SOFT_HLUTNM = "soft_lutpair0" *)
  LUT2_X \u_cnt/q[1]_i_1
       (.I0(\u_cnt/q_reg_n_0_[0] ),
        .I1(\u_cnt/q_reg_n_0_[1] ),
        .O(\u_cnt/p_0_in [1]));
  defparam \u_cnt/q[1]_i_1 .INIT = 4'h6;
  LUT3_X #(
    .INIT(8'h78))
    \u_cnt/q[2]_i_1
       (.I0(\u_cnt/q_reg_n_0_[0] ),
        .I1(\u_cnt/q_reg_n_0_[1] ),
        .I2(\u_cnt/q_reg_n_0_[2] ),
        .O(\u_cnt/p_0_in [2]));
  LUT4_X #(
    .INIT(16'h7F80))
    \u_cnt/q[3]_i_1
       (.I0(\u_cnt/q_reg_n_0_[1] ),
        .I1(\u_cnt/q_reg_n_0_[0] ),
        .I2(\u_cnt/q_reg_n_0_[2] ),
        .I3(\u_cnt/q_reg_n_0_[3] ),
        .O(\u_cnt/p_0_in [3]));
  LUT4_X \u_cnt/wrap_i_1
       (.I0(\u_cnt/q_reg_n_0_[1] ),
        .I1(\u_cnt/q_reg_n_0_[0] ),
        .I2(\u_cnt/q_reg_n_0_[2] ),
        .I3(\u_cnt/q_reg_n_0_[3] ),
        .O(\u_cnt/wrap_i_1_n_0 ));
  defparam \u_cnt/wrap_i_1 .INIT = 16'h8000;
  FDRE_X #(
    .INIT(1'b0))
    \u_cnt/q_reg[0]
       (.C(clk_IBUF_BUFG),
        .CE(\u_cnt/en_both ),
        .D(\u_cnt/p_0_in [0]),
        .Q(\u_cnt/q_reg_n_0_[0] ),
        .R(rst_IBUF));
  FDRE_X #(
    .INIT(1'b0))
    \u_cnt/q_reg[1]
       (.C(clk_IBUF_BUFG),
        .CE(\u_cnt/en_both ),
        .D(\u_cnt/p_0_in [1]),
        .Q(\u_cnt/q_reg_n_0_[1] ),
        .R(rst_IBUF));
  FDRE_X #(
    .INIT(1'b0))
    \u_cnt/q_reg[2]
       (.C(clk_IBUF_BUFG),
        .CE(\u_cnt/en_both ),
        .D(\u_cnt/p_0_in [2]),
        .Q(\u_cnt/q_reg_n_0_[2] ),
        .R(rst_IBUF));
  FDRE_X \u_cnt/q_reg[3]
       (.C(clk_IBUF_BUFG),
        .CE(\u_cnt/en_both ),
        .D(\u_cnt/p_0_in [3]),
        .Q(\u_cnt/q_reg_n_0_[3] ),
        .R(rst_IBUF));
  defparam \u_cnt/q_reg[3] .INIT = 1'b0;
  FDRE_X #(
    .INIT(1'b0))
    \u_cnt/wrap_reg
       (.C(clk_IBUF_BUFG),
        .CE(\<const1> ),
        .D(\u_cnt/wrap_i_1_n_0 ),
        .Q(wrap_OBUF),
        .R(rst_IBUF));
  RAMB_X #(
    .INIT_00(256'h000000000000000000000000000000000000000000000000000000000000ABCD),
    .INIT_FILE("NONE"),
    .READ_WIDTH(4),
    .SIM_DEVICE("GENERIC"))
    \u_cnt/trace_mem_reg
       (.CLK(clk_IBUF_BUFG),
        .ADDR({\<const0> ,\<const0> ,\u_cnt/q_reg_n_0_[3] ,\u_cnt/q_reg_n_0_[2] ,\u_cnt/q_reg_n_0_[1] ,\u_cnt/q_reg_n_0_[0] }),
        .DOUT({\n_0_ ,count_OBUF[2:0]}),
        .WE(\<const0> ));
  defparam \u_cnt/trace_mem_reg .INIT_01 = 256'h0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF;
  defparam \u_cnt/trace_mem_reg .WRITE_MODE = "READ_FIRST";
  assign count_OBUF[3] = \u_cnt/q_reg_n_0_[3] ;
endmodule

module GND_X (output G);
  assign G = 1'b0;
endmodule

module VCC_X (output P);
  assign P = 1'b1;
endmodule

module BUFG_X (input I, output O);
  assign O = I;
endmodule

module IBUF_X (input I, output O);
  assign O = I;
endmodule

module OBUF_X (input I, output O);
  assign O = I;
endmodule

module LUT1_X #(parameter [1:0] INIT = 2'h0) (input I0, output O);
  assign O = INIT[I0];
endmodule

module LUT2_X #(parameter [3:0] INIT = 4'h0) (input I0, I1, output O);
  assign O = INIT[{I1, I0}];
endmodule

module LUT3_X #(parameter [7:0] INIT = 8'h0) (input I0, I1, I2, output O);
  assign O = INIT[{I2, I1, I0}];
endmodule

module LUT4_X #(parameter [15:0] INIT = 16'h0) (input I0, I1, I2, I3, output O);
  assign O = INIT[{I3, I2, I1, I0}];
endmodule

module FDRE_X #(parameter [0:0] INIT = 1'b0) (input C, CE, D, R, output reg Q);
  initial Q = INIT;
  always @(posedge C)
    if (R) Q <= 1'b0;
    else if (CE) Q <= D;
endmodule

module RAMB_X #(
  parameter [255:0] INIT_00 = 256'h0,
  parameter [255:0] INIT_01 = 256'h0,
  parameter INIT_FILE = "NONE",
  parameter integer READ_WIDTH = 1,
  parameter SIM_DEVICE = "GENERIC",
  parameter WRITE_MODE = "WRITE_FIRST"
) (input CLK, input [5:0] ADDR, output reg [3:0] DOUT, input WE);
  reg [511:0] bits;
  initial bits = {INIT_01, INIT_00};
  always @(posedge CLK) DOUT <= bits[ADDR*4 +: 4];
endmodule
