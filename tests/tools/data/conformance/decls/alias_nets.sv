// Net aliases of whole nets, part selects and a concatenation, in a module and through its ports.
module dc_alias_swap (inout wire [15:0] a, inout wire [15:0] b);
  alias a = {b[7:0], b[15:8]};
endmodule
module dc_alias_top;
  wire [3:0] x, y;
  wire [1:0] hi, lo;
  wire [15:0] p, q;
  alias x = y;
  alias {hi, lo} = x;
  dc_alias_swap u (p, q);
endmodule
