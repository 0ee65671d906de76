// alias of ports with internal nets, of single bits and reversed part selects, and of a
// net of a user nettype with another net of it.
nettype logic [1:0] zw_a2_pair_t;
module zw_a2_top(inout wire [3:0] p, inout wire q);
  wire [3:0] inner;
  wire b0, b1;
  alias p = inner;
  alias q = inner[2];
  alias {b1, b0} = inner[1:0];
  zw_a2_pair_t x, y;
  alias x = y;
endmodule
