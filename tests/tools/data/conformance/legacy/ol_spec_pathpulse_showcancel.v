module ol_spec_pulse (a, b, y);
  input a, b;
  output y;
  or (y, a, b);
  specify
    specparam PATHPULSE$ = (1, 2);
    specparam PATHPULSE$a$y = 3;
    specparam PATHPULSE$b$y = (0, 1);
    pulsestyle_onevent y;
    showcancelled y;
    (a => y) = 4;
    (b => y) = 5;
  endspecify
endmodule
module ol_spec_pulse2 (a, y);
  input a;
  output y;
  buf (y, a);
  specify
    pulsestyle_ondetect y;
    noshowcancelled y;
    (a => y) = (2, 3);
  endspecify
endmodule
module ol_spec_pulse_tb;
  reg a, b;
  wire y, y2;
  ol_spec_pulse u (a, b, y);
  ol_spec_pulse2 u2 (a, y2);
  initial begin
    a = 0; b = 0;
    #10 a = 1;
    #10 if (y !== 1 || y2 !== 1) $display("FAILED");
    else $display("PASSED");
  end
endmodule
