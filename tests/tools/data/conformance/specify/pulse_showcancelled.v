// Pulse limits for all paths and for one path, and the cancelled-pulse display controls.
module sp_pulse (input a, output y);
  assign y = a;
  specify
    specparam PATHPULSE$ = (1, 2);
    specparam PATHPULSE$a$y = 1;
    showcancelled y;
    pulsestyle_onevent y;
    pulsestyle_ondetect y;
    noshowcancelled y;
    (a => y) = 3;
  endspecify
endmodule
