// Verilog as Python-to-HDL converters write it: a header comment naming the converter, a
// timescale, comma-separated event lists, state encodings as localparams, registers with
// declaration initialisers, signed arithmetic through $signed concatenations, named blocks
// with the converter's block names, and memories initialised in named initial blocks.
// Converted by pyconv 0.11 on Sat Dec 19 2026
`timescale 1ns/10ps

module pyc_pwm_seq (
    clk,
    reset,
    duty_in,
    load,
    pwm_out,
    sample_out,
    phase
);
// A PWM generator with a sequencer reading duty values from a table.

input clk;
input reset;
input [7:0] duty_in;
input load;
output pwm_out;
reg pwm_out;
output signed [9:0] sample_out;
reg signed [9:0] sample_out;
output [1:0] phase;
reg [1:0] phase;

reg [7:0] counter = 0;
reg [7:0] duty = 128;
reg [3:0] tbl_index = 0;
reg signed [9:0] acc = 0;
wire signed [9:0] centered;

localparam t_state_IDLE = 2'b00;
localparam t_state_RUN = 2'b01;
localparam t_state_HOLD = 2'b10;
localparam t_state_DRAIN = 2'b11;

reg [7:0] duty_table [0:16-1];

assign centered = ($signed({1'b0, duty}) - 128);

always @(posedge clk, posedge reset) begin: PYC_PWM_SEQ_COUNT
    if (reset == 1) begin
        counter <= 0;
        pwm_out <= 0;
    end
    else begin
        counter <= (counter + 1);
        pwm_out <= (counter < duty);
    end
end

always @(posedge clk, posedge reset) begin: PYC_PWM_SEQ_FSM
    if (reset == 1) begin
        phase <= t_state_IDLE;
        tbl_index <= 0;
        duty <= 128;
    end
    else begin
        case (phase)
            t_state_IDLE: begin
                if (load) begin
                    phase <= t_state_RUN;
                    tbl_index <= 0;
                end
            end
            t_state_RUN: begin
                if ((counter == 255)) begin
                    duty <= duty_table[tbl_index];
                    tbl_index <= (tbl_index + 1);
                    if ((tbl_index == (16 - 1))) begin
                        phase <= t_state_HOLD;
                    end
                end
            end
            t_state_HOLD: begin
                if (load) begin
                    duty <= duty_in;
                end
                else begin
                    phase <= t_state_DRAIN;
                end
            end
            t_state_DRAIN: begin
                if ((duty == 0)) begin
                    phase <= t_state_IDLE;
                end
                else begin
                    duty <= (duty - 1);
                end
            end
        endcase
    end
end

always @(posedge clk, posedge reset) begin: PYC_PWM_SEQ_FILTER
    reg signed [10:0] next_acc;
    if (reset == 1) begin
        acc <= 0;
        sample_out <= 0;
    end
    else begin
        next_acc = ($signed({acc[9], acc}) + $signed({centered[9], centered}) - (acc >>> 2));
        if ((next_acc > 511)) begin
            acc <= 511;
        end
        else if ((next_acc < (-512))) begin
            acc <= (-512);
        end
        else begin
            acc <= next_acc[10-1:0];
        end
        sample_out <= acc;
    end
end

function integer PYC_CLAMP;
    input integer v;
    input integer lo;
    input integer hi;
begin: PYC_CLAMP_RTL
    if (v < lo) PYC_CLAMP = lo;
    else if (v > hi) PYC_CLAMP = hi;
    else PYC_CLAMP = v;
end
endfunction

initial begin: INITIALIZE_DUTY_TABLE
    integer i;
    for (i = 0; i < 16; i = i + 1) begin
        duty_table[i] = PYC_CLAMP((i * 20) - 10, 0, 255);
    end
end

endmodule

module pyc_tb_pwm;
reg clk = 0;
reg reset = 1;
reg [7:0] duty_in = 0;
reg load = 0;
wire pwm_out;
wire signed [9:0] sample_out;
wire [1:0] phase;

pyc_pwm_seq dut (
    .clk(clk),
    .reset(reset),
    .duty_in(duty_in),
    .load(load),
    .pwm_out(pwm_out),
    .sample_out(sample_out),
    .phase(phase)
);

always begin: PYC_TB_CLKGEN
    #5 clk = !clk;
end

initial begin: PYC_TB_STIMULUS
    integer n;
    #20 reset = 0;
    @(negedge clk) load = 1;
    @(negedge clk) load = 0;
    for (n = 0; n < 20; n = n + 1) begin
        @(posedge clk);
    end
    $display("phase %0d sample %0d", phase, sample_out);
    $finish;
end

endmodule
