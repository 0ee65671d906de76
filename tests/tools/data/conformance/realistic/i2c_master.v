// An I2C byte controller in Verilog-2005: a bit-level state machine with named blocks and
// disable, generate regions with conditional parts, signed and real arithmetic in a model of
// the bus, events, and a small behavioural slave for simulation.
`timescale 1ns/1ns
`define RL_I2C_CMD_START 3'd1
`define RL_I2C_CMD_STOP  3'd2
`define RL_I2C_CMD_WRITE 3'd3
`define RL_I2C_CMD_READ  3'd4
`ifdef RL_I2C_FAST
  `define RL_I2C_PRESCALE 25
`elsif RL_I2C_SLOW
  `define RL_I2C_PRESCALE 500
`else
  `define RL_I2C_PRESCALE 125
`endif

module rl_i2c_bit_ctrl #(
  parameter integer PRESCALE = `RL_I2C_PRESCALE,
  parameter         FILTER = 1
) (
  input  wire       clk,
  input  wire       rst,
  input  wire [2:0] cmd,
  input  wire       din,
  output reg        dout,
  output reg        ack,
  output reg        busy,
  input  wire       scl_i,
  output reg        scl_oen,
  input  wire       sda_i,
  output reg        sda_oen
);
  localparam [3:0] S_IDLE = 4'd0, S_START_A = 4'd1, S_START_B = 4'd2, S_START_C = 4'd3,
                   S_STOP_A = 4'd4, S_STOP_B = 4'd5, S_BIT_A = 4'd6, S_BIT_B = 4'd7, S_BIT_C = 4'd8;
  reg [3:0] state;
  reg [15:0] cnt;
  wire tick = cnt == 16'd0;
  wire scl_f, sda_f;

  generate
    if (FILTER) begin : g_filter
      reg [2:0] scl_sr, sda_sr;
      always @(posedge clk) begin
        scl_sr <= {scl_sr[1:0], scl_i};
        sda_sr <= {sda_sr[1:0], sda_i};
      end
      // Majority of the last three samples.
      assign scl_f = (scl_sr[0] & scl_sr[1]) | (scl_sr[1] & scl_sr[2]) | (scl_sr[0] & scl_sr[2]);
      assign sda_f = (sda_sr[0] & sda_sr[1]) | (sda_sr[1] & sda_sr[2]) | (sda_sr[0] & sda_sr[2]);
    end else begin : g_direct
      assign scl_f = scl_i;
      assign sda_f = sda_i;
    end
  endgenerate

  always @(posedge clk)
    if (rst || tick) cnt <= PRESCALE - 1;
    else if (!(state != S_IDLE && !scl_oen && !scl_f)) cnt <= cnt - 1'b1;  // clock stretching

  always @(posedge clk) begin : fsm
    if (rst) begin
      state <= S_IDLE;
      {scl_oen, sda_oen} <= 2'b11;
      busy <= 1'b0;
      ack <= 1'b0;
      dout <= 1'b0;
      disable fsm;
    end
    ack <= 1'b0;
    if (tick)
      case (state)
        S_IDLE: begin
          busy <= cmd != 3'd0;
          case (cmd)
            `RL_I2C_CMD_START: state <= S_START_A;
            `RL_I2C_CMD_STOP:  state <= S_STOP_A;
            `RL_I2C_CMD_WRITE, `RL_I2C_CMD_READ: begin
              state <= S_BIT_A;
              sda_oen <= cmd == `RL_I2C_CMD_READ ? 1'b1 : din;
            end
            default: state <= S_IDLE;
          endcase
        end
        S_START_A: begin sda_oen <= 1'b1; scl_oen <= 1'b1; state <= S_START_B; end
        S_START_B: begin sda_oen <= 1'b0; state <= S_START_C; end
        S_START_C: begin scl_oen <= 1'b0; state <= S_IDLE; ack <= 1'b1; end
        S_STOP_A:  begin sda_oen <= 1'b0; scl_oen <= 1'b1; state <= S_STOP_B; end
        S_STOP_B:  begin sda_oen <= 1'b1; state <= S_IDLE; ack <= 1'b1; end
        S_BIT_A:   begin scl_oen <= 1'b1; state <= S_BIT_B; end
        S_BIT_B:   begin dout <= sda_f; state <= S_BIT_C; end
        S_BIT_C:   begin scl_oen <= 1'b0; state <= S_IDLE; ack <= 1'b1; end
        default:   state <= S_IDLE;
      endcase
  end
endmodule

module rl_i2c_slave_model (scl, sda);
  parameter [6:0] ADDRESS = 7'h50;
  parameter real T_HD = 600.0;
  inout scl, sda;
  wire scl, sda;
  reg sda_drive;
  reg [7:0] shift, mem [0:255];
  reg [7:0] ptr;
  integer bitcnt;
  reg started;
  event got_start, got_stop;
  real vdd, vth;
  integer offset;

  assign sda = sda_drive ? 1'b0 : 1'bz;

  initial begin
    sda_drive = 1'b0;
    started = 1'b0;
    bitcnt = 0;
    vdd = 3.3;
    vth = vdd * 0.3;
    offset = -4;
    ptr = 8'd0;
  end

  always @(negedge sda) if (scl === 1'b1) begin
    started = 1'b1;
    bitcnt = 0;
    -> got_start;
  end

  always @(posedge sda) if (scl === 1'b1) begin
    started = 1'b0;
    -> got_stop;
  end

  always @(posedge scl) if (started) begin
    shift = {shift[6:0], sda};
    bitcnt = bitcnt + 1;
    if (bitcnt == 8) begin
      if (shift[7:1] == ADDRESS) begin
        #(T_HD) sda_drive = 1'b1;
        @(negedge scl) #(T_HD / 2.0) sda_drive = 1'b0;
      end else begin
        mem[ptr] = shift;
        ptr = ptr + 1;
      end
      bitcnt = 0;
    end
  end

  always @(got_stop) begin : report
    integer k;
    for (k = 0; k < 4; k = k + 1)
      if (mem[k] !== 8'hxx) $display("%m mem[%0d]=%h (offset %0d, vth %f)", k, mem[k], offset + k, vth);
  end
endmodule

module rl_i2c_tb;
  reg clk, rst;
  reg [2:0] cmd;
  wire scl, sda;
  wire scl_oen, sda_oen, ack, busy, dout;

  pullup (scl);
  pullup (sda);
  assign scl = scl_oen ? 1'bz : 1'b0;
  assign sda = sda_oen ? 1'bz : 1'b0;

  rl_i2c_bit_ctrl #(.PRESCALE(4), .FILTER(0)) ctrl (.clk(clk), .rst(rst), .cmd(cmd), .din(1'b1), .dout(dout),
                                                   .ack(ack), .busy(busy), .scl_i(scl), .scl_oen(scl_oen),
                                                   .sda_i(sda), .sda_oen(sda_oen));
  rl_i2c_slave_model #(7'h21, 50.0) slave (scl, sda);

  always #5 clk = ~clk;

  initial begin : main
    integer seed, n;
    seed = 7;
    clk = 0;
    rst = 1;
    cmd = 0;
    #20 rst = 0;
    cmd = `RL_I2C_CMD_START;
    @(posedge ack) cmd = `RL_I2C_CMD_WRITE;
    n = 0;
    while (n < 9) begin
      @(posedge ack);
      n = n + 1;
      if ($random(seed) % 2) cmd = `RL_I2C_CMD_READ;
    end
    cmd = `RL_I2C_CMD_STOP;
    fork : watchdog
      begin @(slave.got_stop); disable watchdog; end
      begin #100000; $display("no stop"); disable main; end
    join
    $finish;
  end
endmodule
