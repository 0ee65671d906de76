// scalared and vectored qualify vector nets; on a one-bit net they only warn.
module neg_net_qualifiers;
  wire vectored one_bit;
  tri scalared logic one_bit_logic;
  wire scalared [3:0] nibble;
  wire vectored [7:0] byte_net;
  wire vectored logic [1:0] pair;
endmodule
