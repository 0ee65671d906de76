// A UART transmitter and receiver in Verilog-2001 with ANSI headers, localparams and a
// baud-rate divider.
module uart_tx #(
  parameter CLK_HZ = 50000000,
  parameter BAUD   = 115200
) (
  input  wire       clk,
  input  wire       rst,
  input  wire [7:0] data,
  input  wire       valid,
  output reg        ready,
  output reg        txd
);
  localparam integer DIV = CLK_HZ / BAUD;
  localparam integer CW = 16;
  reg [CW-1:0] count;
  reg [3:0] bit_idx;
  reg [9:0] shifter;
  reg busy;

  always @(posedge clk) begin
    if (rst) begin
      count <= 0;
      bit_idx <= 4'd0;
      shifter <= 10'h3ff;
      busy <= 1'b0;
      ready <= 1'b1;
      txd <= 1'b1;
    end else if (!busy) begin
      txd <= 1'b1;
      if (valid) begin
        shifter <= {1'b1, data, 1'b0};
        busy <= 1'b1;
        ready <= 1'b0;
        count <= DIV - 1;
        bit_idx <= 4'd0;
      end
    end else if (count != 0) begin
      count <= count - 1'b1;
    end else begin
      txd <= shifter[0];
      shifter <= {1'b1, shifter[9:1]};
      count <= DIV - 1;
      if (bit_idx == 4'd9) begin
        busy <= 1'b0;
        ready <= 1'b1;
      end
      bit_idx <= bit_idx + 1'b1;
    end
  end
endmodule

module uart_rx #(parameter CLK_HZ = 50000000, parameter BAUD = 115200) (
  input clk, input rst, input rxd,
  output reg [7:0] data, output reg valid, output reg frame_err
);
  localparam DIV = CLK_HZ / BAUD;
  localparam HALF = DIV / 2;
  localparam [1:0] IDLE = 2'b00, START = 2'b01, BITS = 2'b10, STOP = 2'b11;
  reg [1:0] state;
  reg [15:0] count;
  reg [2:0] n;
  reg [1:0] sync;

  always @(posedge clk) sync <= {sync[0], rxd};

  always @(posedge clk) begin
    valid <= 1'b0;
    if (rst) begin
      state <= IDLE; count <= 16'd0; n <= 3'd0; data <= 8'h00; frame_err <= 1'b0;
    end else begin
      case (state)
        IDLE: if (!sync[1]) begin state <= START; count <= HALF; end
        START:
          if (count == 0) begin
            if (sync[1]) state <= IDLE;
            else begin state <= BITS; count <= DIV - 1; n <= 3'd0; end
          end else count <= count - 1;
        BITS:
          if (count == 0) begin
            data <= {sync[1], data[7:1]};
            count <= DIV - 1;
            if (n == 3'd7) state <= STOP;
            n <= n + 1;
          end else count <= count - 1;
        STOP:
          if (count == 0) begin
            state <= IDLE;
            valid <= sync[1];
            frame_err <= ~sync[1];
          end else count <= count - 1;
        default: state <= IDLE;
      endcase
    end
  end
endmodule

module uart_loop (input clk, input rst, input [7:0] tx_data, input tx_valid,
                  output tx_ready, output [7:0] rx_data, output rx_valid);
  wire line;
  wire ferr;
  uart_tx #(.CLK_HZ(1000000), .BAUD(9600)) tx (.clk(clk), .rst(rst), .data(tx_data), .valid(tx_valid),
                                              .ready(tx_ready), .txd(line));
  uart_rx #(1000000, 9600) rx (.clk(clk), .rst(rst), .rxd(line), .data(rx_data), .valid(rx_valid),
                               .frame_err(ferr));
endmodule
