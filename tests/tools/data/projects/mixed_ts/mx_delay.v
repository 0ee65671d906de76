`timescale 10ns / 1ns
module mx_delay (a, y);
  input a;
  output y;
  wire #2 y = ~a;
  specify
    (a => y) = 1.5;
  endspecify
endmodule
