// mode: v95
module ol_tf_typed;
  function integer absval;
    input integer v;
    absval = v < 0 ? -v : v;
  endfunction
  function real half;
    input real x;
    half = x / 2.0;
  endfunction
  function [7:0] swap_nibbles;
    input [7:0] b;
    swap_nibbles = {b[3:0], b[7:4]};
  endfunction
  function parity;
    input [15:0] d;
    integer i;
    begin
      parity = 0;
      for (i = 0; i < 16; i = i + 1) parity = parity ^ d[i];
    end
  endfunction
  function time later;
    input time t;
    later = t + 10;
  endfunction
  initial begin
    if (absval(-7) !== 7) $display("FAILED integer function");
    if (half(3.0) != 1.5) $display("FAILED real function");
    if (swap_nibbles(8'h12) !== 8'h21) $display("FAILED ranged function");
    if (parity(16'h0007) !== 1) $display("FAILED one-bit function");
    if (later(5) !== 15) $display("FAILED time function");
    $display("PASSED");
  end
endmodule
