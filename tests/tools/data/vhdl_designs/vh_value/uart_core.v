// A transmitter core whose divider, word length and parity come from parameters.
module uart_core #(parameter DIV = 16, parameter BITS = 8, parameter PARITY = 0, parameter STOP = 1) (
  input clk, rst, start,
  input [BITS-1:0] data,
  output reg tx,
  output busy
);
  reg [15:0] cnt;
  reg [4:0] n;
  reg [BITS+2:0] sh;
  always @(posedge clk)
    if (rst) begin
      tx <= 1'b1;
      n <= 0;
      cnt <= 0;
    end else if (n == 0) begin
      if (start) begin
        sh <= {(PARITY != 0) ? ^data : 1'b1, data, 1'b0};
        n <= BITS + 1 + STOP;
      end
    end else if (cnt == DIV - 1) begin
      cnt <= 0;
      tx <= sh[0];
      sh <= {1'b1, sh[BITS+2:1]};
      n <= n - 1;
    end else begin
      cnt <= cnt + 1;
    end
  assign busy = n != 0;
endmodule
