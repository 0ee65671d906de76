// Pulse-style and cancel-display lists of several outputs and output bits, a zero delay, a
// default full path with ifnone, a negative setup limit, a width check with a threshold and
// no notifier, and a period check on three edge transitions.
module nqs_out_lists (input clk, d, a, input [1:0] v, output y, output [1:0] z);
  assign y = a, z = v;
  specify
    specparam tSU = 2, PATHPULSE$v$z = (1, 2);
    pulsestyle_onevent y, z[0];
    showcancelled z[1], y;
    (a => y) = 0;
    ifnone (v *> z) = 1;
    $setup(d, posedge clk, -tSU);
    $width(posedge clk, 5, 0);
    $period(edge [01, 0x, x1] clk, 10);
    $skew(posedge clk, posedge a, 1);
  endspecify
endmodule
