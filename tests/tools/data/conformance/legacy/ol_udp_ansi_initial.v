primitive ol_udp_ansi_ff (output reg q = 1'b1, input clk, input d);
  table
    r 0 : ? : 0;
    r 1 : ? : 1;
    f ? : ? : -;
    ? * : ? : -;
  endtable
endprimitive
primitive ol_udp_ansi_nor (output y, input a, input b);
  table
    0 0 : 1;
    1 ? : 0;
    ? 1 : 0;
  endtable
endprimitive
module ol_udp_ansi_tb;
  reg clk, d;
  wire q, y;
  ol_udp_ansi_ff f (q, clk, d);
  ol_udp_ansi_nor g (y, clk, d);
  initial begin
    clk = 0; d = 0;
    #1 if (q !== 1) $display("FAILED initial value in the header");
    clk = 1;
    #1 if (q !== 0 || y !== 0) $display("FAILED");
    else $display("PASSED");
  end
endmodule
