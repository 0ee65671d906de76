// Pull gates with and without strength, nets resolved from gates of different strengths, and a wired-and net.
module gt_pulls (input a, b, output w);
  wand wa;
  wire open_drain;
  pullup (pull1) pu (open_drain);
  pulldown pd (w);
  buf (weak0, weak1) b1 (w, a);
  and (strong0, highz1) a1 (open_drain, a, b);
  assign wa = a;
  assign wa = b;
endmodule
