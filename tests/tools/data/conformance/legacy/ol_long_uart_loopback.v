// mode: v95
// A serial port of the old kind: a transmitter and a receiver with a divided bit clock,
// eight data bits, optional even parity and one stop bit, states as parameters, and a bench
// that loops the line back, sends bytes from a task and checks each with a timeout.
`define OL_UART_DIV 8
`define OL_UART_HALF 4
module ol_uart_tx (clk, rst, start, data, parity_en, line, busy);
  input clk, rst, start, parity_en;
  input [7:0] data;
  output line, busy;
  reg line, busy;
  reg [7:0] shift;
  reg [3:0] bit_count;
  reg [3:0] div;
  reg [2:0] state;
  reg parity;
  parameter IDLE = 3'd0, START = 3'd1, DATA = 3'd2, PARITY = 3'd3, STOP = 3'd4;
  always @(posedge clk or posedge rst)
    if (rst) begin
      state <= IDLE;
      line <= 1'b1;
      busy <= 1'b0;
      div <= 0;
      bit_count <= 0;
      shift <= 0;
      parity <= 0;
    end else begin
      if (state != IDLE) div <= (div == `OL_UART_DIV - 1) ? 4'd0 : div + 1;
      case (state)
        IDLE:
          if (start) begin
            shift <= data;
            parity <= ^data;
            busy <= 1'b1;
            line <= 1'b0;
            div <= 0;
            state <= START;
          end
        START:
          if (div == `OL_UART_DIV - 1) begin
            line <= shift[0];
            shift <= shift >> 1;
            bit_count <= 1;
            state <= DATA;
          end
        DATA:
          if (div == `OL_UART_DIV - 1) begin
            if (bit_count == 8) begin
              if (parity_en) begin
                line <= parity;
                state <= PARITY;
              end else begin
                line <= 1'b1;
                state <= STOP;
              end
            end else begin
              line <= shift[0];
              shift <= shift >> 1;
              bit_count <= bit_count + 1;
            end
          end
        PARITY:
          if (div == `OL_UART_DIV - 1) begin
            line <= 1'b1;
            state <= STOP;
          end
        STOP:
          if (div == `OL_UART_DIV - 1) begin
            busy <= 1'b0;
            state <= IDLE;
          end
        default: state <= IDLE;
      endcase
    end
endmodule
module ol_uart_rx (clk, rst, line, parity_en, data, valid, parity_error, frame_error);
  input clk, rst, line, parity_en;
  output [7:0] data;
  output valid, parity_error, frame_error;
  reg [7:0] data;
  reg valid, parity_error, frame_error;
  reg [7:0] shift;
  reg [3:0] bit_count, div;
  reg [2:0] state;
  reg sync1, sync2;
  parameter IDLE = 3'd0, START = 3'd1, DATA = 3'd2, PARITY = 3'd3, STOP = 3'd4;
  always @(posedge clk) begin
    sync1 <= line;
    sync2 <= sync1;
  end
  always @(posedge clk or posedge rst)
    if (rst) begin
      state <= IDLE;
      valid <= 0;
      parity_error <= 0;
      frame_error <= 0;
      div <= 0;
      bit_count <= 0;
      shift <= 0;
      data <= 0;
    end else begin
      valid <= 0;
      case (state)
        IDLE:
          if (sync2 == 1'b0) begin
            div <= 0;
            state <= START;
          end
        START:
          if (div == `OL_UART_HALF - 1) begin
            div <= 0;
            if (sync2 == 1'b0) begin
              bit_count <= 0;
              state <= DATA;
            end else state <= IDLE;
          end else div <= div + 1;
        DATA:
          if (div == `OL_UART_DIV - 1) begin
            div <= 0;
            shift <= {sync2, shift[7:1]};
            bit_count <= bit_count + 1;
            if (bit_count == 7) state <= parity_en ? PARITY : STOP;
          end else div <= div + 1;
        PARITY:
          if (div == `OL_UART_DIV - 1) begin
            div <= 0;
            parity_error <= (^shift) != sync2;
            state <= STOP;
          end else div <= div + 1;
        STOP:
          if (div == `OL_UART_DIV - 1) begin
            div <= 0;
            frame_error <= !sync2;
            data <= shift;
            valid <= 1;
            state <= IDLE;
          end else div <= div + 1;
        default: state <= IDLE;
      endcase
    end
endmodule
module ol_uart_bench;
  reg clk, rst, start, parity_en;
  reg [7:0] data;
  wire line, busy, valid, parity_error, frame_error;
  wire [7:0] received;
  integer errors, sent, got;
  ol_uart_tx tx (clk, rst, start, data, parity_en, line, busy);
  ol_uart_rx rx (clk, rst, line, parity_en, received, valid, parity_error, frame_error);
  always #5 clk = ~clk;
  always @(posedge clk)
    if (valid) begin
      got = got + 1;
      if (parity_error || frame_error) begin
        errors = errors + 1;
        $display("FAILED line error %b %b", parity_error, frame_error);
      end
    end
  task send;
    input [7:0] byte_value;
    begin
      @(negedge clk);
      data = byte_value;
      start = 1;
      @(negedge clk);
      start = 0;
      sent = sent + 1;
      fork : wait_byte
        begin
          @(posedge valid);
          if (received !== byte_value) begin
            errors = errors + 1;
            $display("FAILED sent %h, received %h", byte_value, received);
          end
          disable timeout;
        end
        begin : timeout
          repeat (200) @(posedge clk);
          errors = errors + 1;
          $display("FAILED no byte after %h", byte_value);
          disable wait_byte;
        end
      join
      wait (!busy);
    end
  endtask
  initial begin
    clk = 0; rst = 1; start = 0; parity_en = 0; data = 0;
    errors = 0; sent = 0; got = 0;
    repeat (3) @(posedge clk);
    rst = 0;
    send(8'h55);
    send(8'hA3);
    parity_en = 1;
    send(8'h00);
    send(8'hFF);
    send(8'h81);
    #100;
    if (errors == 0 && got == sent) $display("PASSED");
    else $display("FAILED %0d errors, %0d of %0d bytes", errors, got, sent);
    $finish;
  end
endmodule
