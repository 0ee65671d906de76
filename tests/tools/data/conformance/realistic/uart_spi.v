// A UART and an SPI master written the Verilog-2001 way: non-ANSI ports, macros with
// arguments, conditional compilation, tasks and functions with integer loops.
`timescale 1ns / 100ps
`ifndef RL_UART_DEFS
`define RL_UART_DEFS
`define RL_STATE_W 3
`define RL_IDLE  3'd0
`define RL_START 3'd1
`define RL_DATA  3'd2
`define RL_PAR   3'd3
`define RL_STOP  3'd4
`define RL_DIV(clk_hz, baud) ((clk_hz) / (baud))
`define RL_MAX(a, b) ((a) > (b) ? (a) : (b))
`define RL_ASSERT(cond, msg) if (!(cond)) $display("assertion failed: %s (%s)", msg, `"cond`");
`endif

module rl_uart_tx (clk, rst, tx_start, tx_data, tx, busy);
  parameter CLK_HZ = 50000000;
  parameter BAUD = 115200;
  parameter PARITY = 1;
  localparam DIV = `RL_DIV(CLK_HZ, BAUD);
  localparam CW = clog2(DIV);

  input clk, rst, tx_start;
  input [7:0] tx_data;
  output tx, busy;
  reg tx;
  wire busy;

  reg [`RL_STATE_W-1:0] state;
  reg [CW-1:0] cnt;
  reg [2:0] bitn;
  reg [7:0] shreg;

  function integer clog2;
    input integer value;
    integer v;
    begin
      v = value - 1;
      for (clog2 = 0; v > 0; clog2 = clog2 + 1)
        v = v >> 1;
    end
  endfunction

  function parity_of;
    input [7:0] d;
    integer i;
    begin
      parity_of = 1'b0;
      for (i = 0; i < 8; i = i + 1)
        parity_of = parity_of ^ d[i];
    end
  endfunction

  assign busy = state != `RL_IDLE;

  always @(posedge clk) begin
    if (rst) begin
      state <= `RL_IDLE;
      tx <= 1'b1;
      cnt <= 0;
      bitn <= 0;
    end else begin
      case (state)
        `RL_IDLE: if (tx_start) begin
          shreg <= tx_data;
          state <= `RL_START;
          cnt <= DIV - 1;
          tx <= 1'b0;
        end
        `RL_START, `RL_DATA, `RL_PAR: begin
          if (cnt != 0) cnt <= cnt - 1'b1;
          else begin
            cnt <= DIV - 1;
            if (state == `RL_START || (state == `RL_DATA && bitn != 3'd7)) begin
              if (state == `RL_DATA) bitn <= bitn + 1'b1;
              state <= `RL_DATA;
              tx <= state == `RL_START ? shreg[0] : shreg[bitn + 1];
            end else if (state == `RL_DATA && PARITY) begin
              state <= `RL_PAR;
              tx <= parity_of(shreg);
            end else begin
              state <= `RL_STOP;
              tx <= 1'b1;
              bitn <= 0;
            end
          end
        end
        `RL_STOP: if (cnt != 0) cnt <= cnt - 1'b1; else state <= `RL_IDLE;
        default: state <= `RL_IDLE;
      endcase
    end
  end
endmodule

module rl_spi_master (clk, rst_n, start, cpol, cpha, mosi_data, miso_data, done, sclk, mosi, miso, cs_n);
  parameter WIDTH = 16;
  parameter HALF = 4;
  input clk, rst_n, start, cpol, cpha;
  input [WIDTH-1:0] mosi_data;
  output [WIDTH-1:0] miso_data;
  output done, sclk, mosi, cs_n;
  input miso;

  reg [WIDTH-1:0] miso_data, sh;
  reg done, sclk_r, cs_n;
  reg [7:0] div;
  reg [5:0] edges;
  wire mosi;

  assign sclk = sclk_r ^ cpol;
  assign mosi = sh[WIDTH-1];

  always @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      {done, sclk_r} <= 2'b00;
      cs_n <= 1'b1;
      div <= 8'd0;
      edges <= 6'd0;
      sh <= {WIDTH{1'b0}};
      miso_data <= {WIDTH{1'b0}};
    end else begin
      done <= 1'b0;
      if (cs_n) begin
        if (start) begin
          cs_n <= 1'b0;
          sh <= mosi_data;
          edges <= 2 * WIDTH;
          div <= HALF - 1;
        end
      end else if (div != 0)
        div <= div - 1;
      else begin
        div <= HALF - 1;
        sclk_r <= ~sclk_r;
        edges <= edges - 1;
        if (sclk_r == cpha) miso_data <= {miso_data[WIDTH-2:0], miso};
        else sh <= {sh[WIDTH-2:0], 1'b0};
        if (edges == 1) begin
          cs_n <= 1'b1;
          done <= 1'b1;
        end
      end
    end
endmodule

module rl_uart_tb;
  reg clk, rst, go;
  reg [7:0] data;
  wire line, busy;
  integer errors;

  rl_uart_tx #(.CLK_HZ(1000000), .BAUD(100000)) dut (.clk(clk), .rst(rst), .tx_start(go),
                                                    .tx_data(data), .tx(line), .busy(busy));
  defparam dut.PARITY = 0;

  initial clk = 1'b0;
  always #5 clk = ~clk;

  task send;
    input [7:0] b;
    begin
      @(negedge clk);
      data = b;
      go = 1'b1;
      @(negedge clk);
      go = 1'b0;
      wait (!busy);
    end
  endtask

  task automatic expect_bits;
    input [7:0] b;
    output integer bad;
    integer k;
    begin
      bad = 0;
      @(negedge line);
      #(10 * `RL_DIV(1000000, 100000) * 3 / 2);
      for (k = 0; k < 8; k = k + 1) begin
        if (line !== b[k]) bad = bad + 1;
        #(10 * `RL_DIV(1000000, 100000));
      end
    end
  endtask

  integer bad;
  initial begin
    errors = 0;
    rst = 1'b1;
    go = 1'b0;
    repeat (3) @(posedge clk);
    rst = 1'b0;
    fork
      send(8'hA5);
      expect_bits(8'hA5, bad);
    join
    errors = errors + bad;
    `RL_ASSERT(errors == 0, "bits mismatch")
`ifdef RL_VERBOSE
    $display("max %0d", `RL_MAX(errors, 3));
`else
    $display("%m: %0d errors at %t", errors, $time);
`endif
    $finish;
  end
endmodule
`undef RL_STATE_W
