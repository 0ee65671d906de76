// Pulse limits by PATHPULSE$ specparams for every path, for one input/output pair and for
// vector terminals, with one or two limits, beside the pulse-style and cancel-display options
// that name outputs.
module nqs_pulses (input a, input [1:0] b, output y, output [1:0] z);
  assign y = a;
  assign z = b;
  specify
    specparam PATHPULSE$ = (0, 1);
    specparam PATHPULSE$a$y = 2;
    specparam PATHPULSE$b$z = (1:2:3, 2:3:4);
    pulsestyle_onevent y;
    pulsestyle_ondetect z;
    showcancelled y;
    noshowcancelled z;
    (a => y) = (2, 3);
    (b *> z) = 4;
  endspecify
endmodule
