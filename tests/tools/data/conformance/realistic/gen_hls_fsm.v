// Verilog as high-level synthesis tools write it: a one-hot state register with a parameter
// per state, ap_start/ap_done/ap_idle/ap_ready handshakes, a loop with its own counter and
// exit condition, a multiplier submodule instantiated with parameter overrides by name, a ROM
// submodule loaded by $readmemh, attributes on the unit and on the state register, a
// `timescale before every module, and "always @ (*)" blocks for every control output.
`timescale 1 ns / 1 ps

(* CORE_GENERATION_INFO = "dot8,hls_ip_2024,{HLS_INPUT_TYPE=cxx,HLS_INPUT_FLOAT=0}" *)
module dot8 (
        ap_clk,
        ap_rst,
        ap_start,
        ap_done,
        ap_idle,
        ap_ready,
        a_address0,
        a_ce0,
        a_q0,
        b_address0,
        b_ce0,
        b_q0,
        ap_return
);

parameter    ap_ST_fsm_state1 = 4'd1;
parameter    ap_ST_fsm_state2 = 4'd2;
parameter    ap_ST_fsm_state3 = 4'd4;
parameter    ap_ST_fsm_state4 = 4'd8;

input   ap_clk;
input   ap_rst;
input   ap_start;
output   ap_done;
output   ap_idle;
output   ap_ready;
output  [2:0] a_address0;
output   a_ce0;
input  [15:0] a_q0;
output  [2:0] b_address0;
output   b_ce0;
input  [15:0] b_q0;
output  [31:0] ap_return;

reg ap_done;
reg ap_idle;
reg ap_ready;
reg a_ce0;
reg b_ce0;

(* fsm_encoding = "none" *) reg   [3:0] ap_CS_fsm;
wire    ap_CS_fsm_state1;
reg   [3:0] i_reg_96;
reg   [31:0] acc_reg_107;
wire   [0:0] icmp_ln8_fu_118_p2;
wire    ap_CS_fsm_state2;
wire   [3:0] add_ln8_fu_124_p2;
reg   [3:0] add_ln8_reg_160;
wire   [63:0] zext_ln9_fu_130_p1;
wire    ap_CS_fsm_state3;
wire   [31:0] grp_fu_139_p2;
wire    ap_CS_fsm_state4;
wire   [31:0] add_ln9_fu_146_p2;
reg   [3:0] ap_NS_fsm;
wire    ap_ce_reg;
wire  signed [15:0] grp_fu_139_p0;
wire  signed [15:0] grp_fu_139_p1;

// power-on initialization
initial begin
#0 ap_CS_fsm = 4'd1;
end

dot8_mul_16s_16s_32_1_1 #(
    .ID( 1 ),
    .NUM_STAGE( 1 ),
    .din0_WIDTH( 16 ),
    .din1_WIDTH( 16 ),
    .dout_WIDTH( 32 ))
mul_16s_16s_32_1_1_U1(
    .din0(grp_fu_139_p0),
    .din1(grp_fu_139_p1),
    .dout(grp_fu_139_p2)
);

always @ (posedge ap_clk) begin
    if (ap_rst == 1'b1) begin
        ap_CS_fsm <= ap_ST_fsm_state1;
    end else begin
        ap_CS_fsm <= ap_NS_fsm;
    end
end

always @ (posedge ap_clk) begin
    if ((1'b1 == ap_CS_fsm_state4)) begin
        acc_reg_107 <= add_ln9_fu_146_p2;
    end else if (((ap_start == 1'b1) & (1'b1 == ap_CS_fsm_state1))) begin
        acc_reg_107 <= 32'd0;
    end
end

always @ (posedge ap_clk) begin
    if ((1'b1 == ap_CS_fsm_state4)) begin
        i_reg_96 <= add_ln8_reg_160;
    end else if (((ap_start == 1'b1) & (1'b1 == ap_CS_fsm_state1))) begin
        i_reg_96 <= 4'd0;
    end
end

always @ (posedge ap_clk) begin
    if ((1'b1 == ap_CS_fsm_state2)) begin
        add_ln8_reg_160 <= add_ln8_fu_124_p2;
    end
end

always @ (*) begin
    if (((1'b1 == ap_CS_fsm_state2) & (icmp_ln8_fu_118_p2 == 1'd1))) begin
        ap_done = 1'b1;
    end else begin
        ap_done = 1'b0;
    end
end

always @ (*) begin
    if (((ap_start == 1'b0) & (1'b1 == ap_CS_fsm_state1))) begin
        ap_idle = 1'b1;
    end else begin
        ap_idle = 1'b0;
    end
end

always @ (*) begin
    if (((1'b1 == ap_CS_fsm_state2) & (icmp_ln8_fu_118_p2 == 1'd1))) begin
        ap_ready = 1'b1;
    end else begin
        ap_ready = 1'b0;
    end
end

always @ (*) begin
    if (((1'b1 == ap_CS_fsm_state2) & (icmp_ln8_fu_118_p2 == 1'd0))) begin
        a_ce0 = 1'b1;
    end else begin
        a_ce0 = 1'b0;
    end
end

always @ (*) begin
    if (((1'b1 == ap_CS_fsm_state2) & (icmp_ln8_fu_118_p2 == 1'd0))) begin
        b_ce0 = 1'b1;
    end else begin
        b_ce0 = 1'b0;
    end
end

always @ (*) begin
    case (ap_CS_fsm)
        ap_ST_fsm_state1 : begin
            if (((ap_start == 1'b1) & (1'b1 == ap_CS_fsm_state1))) begin
                ap_NS_fsm = ap_ST_fsm_state2;
            end else begin
                ap_NS_fsm = ap_ST_fsm_state1;
            end
        end
        ap_ST_fsm_state2 : begin
            if (((1'b1 == ap_CS_fsm_state2) & (icmp_ln8_fu_118_p2 == 1'd1))) begin
                ap_NS_fsm = ap_ST_fsm_state1;
            end else begin
                ap_NS_fsm = ap_ST_fsm_state3;
            end
        end
        ap_ST_fsm_state3 : begin
            ap_NS_fsm = ap_ST_fsm_state4;
        end
        ap_ST_fsm_state4 : begin
            ap_NS_fsm = ap_ST_fsm_state2;
        end
        default : begin
            ap_NS_fsm = 'bx;
        end
    endcase
end

assign a_address0 = zext_ln9_fu_130_p1;
assign b_address0 = zext_ln9_fu_130_p1;
assign add_ln8_fu_124_p2 = (i_reg_96 + 4'd1);
assign add_ln9_fu_146_p2 = (grp_fu_139_p2 + acc_reg_107);
assign ap_CS_fsm_state1 = ap_CS_fsm[32'd0];
assign ap_CS_fsm_state2 = ap_CS_fsm[32'd1];
assign ap_CS_fsm_state3 = ap_CS_fsm[32'd2];
assign ap_CS_fsm_state4 = ap_CS_fsm[32'd3];
assign ap_return = acc_reg_107;
assign grp_fu_139_p0 = a_q0;
assign grp_fu_139_p1 = b_q0;
assign icmp_ln8_fu_118_p2 = ((i_reg_96 == 4'd8) ? 1'b1 : 1'b0);
assign zext_ln9_fu_130_p1 = i_reg_96;

endmodule //dot8

`timescale 1 ns / 1 ps

module dot8_mul_16s_16s_32_1_1(din0, din1, dout);
parameter ID = 1;
parameter NUM_STAGE = 0;
parameter din0_WIDTH = 14;
parameter din1_WIDTH = 12;
parameter dout_WIDTH = 26;

input [din0_WIDTH - 1 : 0] din0;
input [din1_WIDTH - 1 : 0] din1;
output [dout_WIDTH - 1 : 0] dout;

wire signed [dout_WIDTH - 1 : 0] tmp_product;

assign tmp_product = $signed(din0) * $signed(din1);
assign dout = tmp_product;
endmodule

`timescale 1 ns / 1 ps

module dot8_coef_rom (
    addr0, ce0, q0, clk);

parameter DWIDTH = 16;
parameter AWIDTH = 3;
parameter MEM_SIZE = 8;

input[AWIDTH-1:0] addr0;
input ce0;
output reg[DWIDTH-1:0] q0;
input clk;

(* ram_style = "distributed" *)reg [DWIDTH-1:0] ram[0:MEM_SIZE-1];

initial begin
    $readmemh("./dot8_coef_rom.dat", ram);
end

always @(posedge clk)
begin
    if (ce0)
    begin
        q0 <= ram[addr0];
    end
end

endmodule

`timescale 1 ns / 1 ps

module dot8_top (
    input  wire        ap_clk,
    input  wire        ap_rst_n,
    input  wire        ap_start,
    output wire        ap_done,
    output wire [31:0] ap_return
);
    wire        ap_rst = ~ap_rst_n;
    wire [2:0]  a_addr, b_addr;
    wire        a_ce, b_ce, idle, ready;
    wire [15:0] a_q, b_q;

    dot8 core (
        .ap_clk(ap_clk), .ap_rst(ap_rst), .ap_start(ap_start), .ap_done(ap_done), .ap_idle(idle),
        .ap_ready(ready), .a_address0(a_addr), .a_ce0(a_ce), .a_q0(a_q), .b_address0(b_addr),
        .b_ce0(b_ce), .b_q0(b_q), .ap_return(ap_return)
    );
    dot8_coef_rom #(.DWIDTH(16), .AWIDTH(3), .MEM_SIZE(8)) rom_a (.addr0(a_addr), .ce0(a_ce), .q0(a_q), .clk(ap_clk));
    dot8_coef_rom #(.DWIDTH(16), .AWIDTH(3), .MEM_SIZE(8)) rom_b (.addr0(b_addr), .ce0(b_ce), .q0(b_q), .clk(ap_clk));
endmodule
