// A message directive comment stands between design units, where its ids are recorded for
// the host; inside a design unit it is refused and records nothing.
// mervel message_off 1320
module s39_message_directive_clean;
  logic [7:0] a;
endmodule
// mervel message_on 1320
module neg_s39_message_directive;
  // mervel message_off 1320
  logic [7:0] a;
  // mervel message_on 1320
endmodule
